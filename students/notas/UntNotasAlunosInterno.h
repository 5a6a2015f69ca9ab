#pragma once
// Shared by the units of TLGNotasAlunos: the names of its logical
// transactions, the evaluation texts and the NULL rules of its parameters.
#include "EnumTipoAvaliacao.h"
#include "UntLGNotasAlunos.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace NotasAlunos {

inline const QString kTransPersistirListaNotas = QStringLiteral("PersistirListaNotasPorAluno");
inline const QString kTransPersistirNota = QStringLiteral("PersistirNota");
inline const QString kTransExcluirNota = QStringLiteral("ExcluirNota");
inline const QString kTransPersistirSubNota = QStringLiteral("PersistirSubNota");
inline const QString kTransExcluirSubNota = QStringLiteral("ExcluirSubNota");
inline const QString kTransExcluirSubNotasDisciplina = QStringLiteral("ExcluirSubNotasPorDisciplina");
inline const QString kTransPersistirMedia = QStringLiteral("PersistirMedia");
inline const QString kTransExcluirMedia = QStringLiteral("ExcluirMedia");
inline const QString kTransCalcularResultados = QStringLiteral("CalcularResultadosAluno");
inline const QString kTransRecalcularResultados = QStringLiteral("RecalcularResultadosAluno");
inline const QString kTransResultadosFinais = QStringLiteral("PersistirResultadosFinaisAluno");
inline const QString kTransAlterarSituacao = QStringLiteral("AlterarSituacaoAluno");
inline const QString kTransGeraTransferencia = QStringLiteral("GeraTransferencia");
inline const QString kTransIncAltDisciplinaAluno = QStringLiteral("IncAltDisciplinaAluno");
inline const QString kTransExcluiDisciplinaAluno = QStringLiteral("ExcluiDisciplinaAluno");

inline const QString kAvaliacaoMedia = EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalMedia);
inline const QString kAvaliacaoConceito = EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalConceito);
inline const QString kNaoInformado = QStringLiteral("-1");

inline QVariant NuloSeNaoPositivo(qint64 codigo) { return codigo > 0 ? QVariant(codigo) : QVariant(); }
inline QVariant NuloSeVazio(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }
// Empty or "-1" is not informed.
inline QString TextoNaoInformadoNulo(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || t == kNaoInformado ? QString() : texto;
}

}

struct TLGNotasAlunos::TDadosTurma {
    int Turma = 0;
    int Serie = 0;
    QList<int> Disciplinas;
    TResultadoConsulta Periodos;
    std::map<std::pair<int, int>, QVariant> Aulas;  // (discipline, period)
};

// What a batch reads once for all students of a class: by student, the
// discipline rows with its averages and its grade rows, in the columns of
// the single student's queries. A student not in the class now, or whose
// rows a calculation just saved, is read by itself; any other write through
// the logic object leaves the class's rows unused for the rest of the batch.
struct TLGNotasAlunos::TAlunosTurma {
    int Turma = 0;
    bool Descartado = false;
    std::set<qint64> Alunos;
    std::map<qint64, std::vector<TLGNotasAlunos::TLinha>> Disciplinas;
    std::map<qint64, std::vector<TLGNotasAlunos::TLinha>> Notas;
    std::optional<std::map<int, QVariant>> Aulas;  // lessons given by discipline, summed
};
