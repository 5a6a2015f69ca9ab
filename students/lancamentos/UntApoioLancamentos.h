#pragma once
// What the grade windows share: grade cells read as numbers (decimal comma
// or point), the student's header and the colours of results and movements.
#include "ClsAluno.h"
#include "ClsCoresQt.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumResultado.h"
#include "EnumTurno.h"
#include "UntColunasAlunos.h"

#include <QColor>
#include <QString>

namespace ApoioLancamentos {

inline double Numero(const QString& texto, bool* ok = nullptr)
{
    return QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
}

inline bool EhNumero(const QString& texto)
{
    bool ok = false;
    Numero(texto, &ok);
    return ok;
}

// The student's header of a grade window (its form's EdtAluno,
// MskDataNascimento and the class link's school, course, series, class and
// shift).
template <typename Formulario>
void PreencherCabecalho(Formulario& ui, const TAluno& aluno)
{
    if (const TAlunoTurma* vinculo = aluno.AlunoTurma()) {
        ui.EdtEscola->setText(vinculo->NomeEscola());
        ui.EdtCurso->setText(vinculo->NomeCurso());
        ui.EdtSerie->setText(vinculo->NomeSerie());
        ui.EdtTurma->setText(vinculo->NomeTurma());
        ui.EdtTurno->setText(EnTurno::ToStr(vinculo->Turno()));
    }
    ui.EdtAluno->setText(aluno.NomeExibicao());
    if (!aluno.DataNascimento().Vazia())
        ui.MskDataNascimento->setText(aluno.DataNascimento().Formatar());
}

// The student legend's colour of a final result, as the student grid shows
// it; an invalid colour for a result the legend has no entry of.
inline QColor CorResultado(EnResultado::Valores resultado)
{
    using namespace EnResultado;
    int entrada = -1;
    switch (resultado) {
    case Cursando: entrada = 1; break;
    case Transferido: entrada = 3; break;
    case Aprovado: entrada = 4; break;
    case Promovido: entrada = 5; break;
    case Reprovado: entrada = 6; break;
    case Retido: entrada = 7; break;
    case Falecido: entrada = 8; break;
    case Evadido: entrada = 9; break;
    case Desistente: entrada = 10; break;
    default: break;
    }
    const QList<TEntradaLegenda> entradas = EnLegendaAlunos::Entradas();
    return entrada >= 0 && entrada < entradas.size() ? Cores::ParaQColor(entradas[entrada].Cor) : QColor();
}

// The colour of a student who left the class by a movement: a relocation,
// advance or (re)classification as legend entry 2, a transfer as entry 3.
inline QColor CorMovimento(EnMovimentacaoAluno::Valores movimento)
{
    using namespace EnMovimentacaoAluno;
    const QList<TEntradaLegenda> entradas = EnLegendaAlunos::Entradas();
    const int entrada = movimento == MovimentoTransferido ? 3 : 2;
    return entrada < entradas.size() ? Cores::ParaQColor(entradas[entrada].Cor) : QColor();
}

}  // namespace ApoioLancamentos
