/*
 * Connects the transfer enrolment to the grade logic. Each call works with its own TLGNotasAlunos,
 * so nothing loaded in the first step is left for the second except what the student object holds.
 * InstalarNotasTransferido must run once before enrolments can carry grades.
 */
#include "UntNotasTransferido.h"

#include "ClsAluno.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntLGNotasAlunos.h"

bool TNotasTransferido::AjustarNotasNovaTurma(TAluno& aluno, const TTurmaRegular& turmaAnterior,
                                              const QString& contexto, const TSerie& novaSerie,
                                              const TSerie& serieAnterior, const TTurmaRegular& novaTurma)
{
    TLGNotasAlunos notas;
    // The carrying works on what the student holds loaded.
    notas.RecuperarNotas(aluno);
    notas.RecuperarSubNotas(aluno);
    return notas.AjustarNotasNovaTurma(aluno, turmaAnterior.Codigo(), contexto, &novaSerie, serieAnterior,
                                       novaTurma.Codigo());
}

bool TNotasTransferido::CalcularResultadosAluno(TAluno& aluno, const TTurmaRegular& novaTurma, const QString& operacao,
                                                const QString& assunto, const TSerie& novaSerie)
{
    TLGNotasAlunos notas;
    // The year settings must be loaded before the next line, which passes them on through
    // PeriodoAno().
    notas.RecuperarPeriodoAnoTurma(novaTurma.Codigo());
    return notas.CalcularResultadosAluno(aluno, novaTurma.Codigo(), operacao, assunto, notas.PeriodoAno(), novaSerie);
}

void InstalarNotasTransferido()
{
    // Static because SetNotas keeps only the pointer: a plain local would leave it dangling after
    // the return.
    static TNotasTransferido notas;
    MatriculaTransferido::SetNotas(&notas);
}
