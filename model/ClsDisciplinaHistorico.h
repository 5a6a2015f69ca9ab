#pragma once
// TDisciplinaHistorico: one discipline row of a series of a school record.
// Grades, absences and workloads are kept as the texts printed.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

#include <QStringList>

class TDisciplinaHistorico : public TEntidade {
    VELKOR_CAMPO(QString, Falta)
    VELKOR_CAMPO(QString, MediaPeriodo)
    VELKOR_CAMPO(QString, NomeItemAreaConhecimento)
    VELKOR_CAMPO(QString, CargaHoraria)
    VELKOR_CAMPO(int, CodigoDisciplinaHistorico)
    VELKOR_CAMPO(QString, Nota)
    VELKOR_CAMPO(QString, NomePeriodo)
    VELKOR_CAMPO(QString, NomeProfessor)
    VELKOR_CAMPO(QString, NomeAreaConhecimento)
    VELKOR_CAMPO(QString, ResultadoFinal)
    VELKOR_CAMPO(int, CodigoSerieHistorico)
    VELKOR_CAMPO(QString, NomeDisciplinaHistorico)
    VELKOR_CAMPO(int, OrdemPeriodo)  // order of the academic period
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Copies every field, Acoes included; nothing for null.
    void Atribuir(const TDisciplinaHistorico* outra);
};

// The discipline rows of a series (owning), or of a curricular area of the
// knowledge-area tree (referring to rows owned by their series).
class TListaDisciplinasHistorico : public TListaBase<TDisciplinaHistorico> {
public:
    explicit TListaDisciplinasHistorico(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Replaces the rows by a copy of every row of the other (its own rows for
    // a list that only refers); the other may be a filter of this list.
    void Copiar(const TListaDisciplinasHistorico* origem);
    TDisciplinaHistorico* PorCodigo(int codigo) const;
    TDisciplinaHistorico* PorNome(const QString& nome) const;
    TDisciplinaHistorico* PorNomeEOrdem(const QString& nome, int ordemPeriodo) const;
    TDisciplinaHistorico* PorNomeEArea(const QString& nome, const QString& nomeArea) const;
    // The distinct discipline names in list order; empty for an empty list.
    QStringList Nomes() const;
    // Some row of that period has a grade, an absence or a workload.
    bool PossuiLancamentoPeriodo(int ordemPeriodo) const;
    // Sums of the digits-only CargaHoraria (Falta) texts; other texts add nothing.
    int TotalCargaHorariaPeriodo(int ordemPeriodo) const;
    int TotalFaltasPeriodo(int ordemPeriodo) const;
    int TotalFaltasDisciplina(const QString& nome) const;
    int TotalCargaHorariaDisciplina(const QString& nome) const;
    // Removes (and frees, when owned) every row whose Acoes holds Exclusao.
    void RemoverExcluidas();
};
