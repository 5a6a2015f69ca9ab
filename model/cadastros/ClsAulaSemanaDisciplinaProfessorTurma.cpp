/*
 * Finds a weekday's lessons and sums the week; the sum takes in every entry, whatever its Acao and
 * even when a weekday repeats.
 */
#include "ClsAulaSemanaDisciplinaProfessorTurma.h"

TAulaSemanaDisciplinaProfessorTurma* TListaAulasDisciplinaProfessorTurma::PorDiaSemana(EnDiaSemana::Valores dia) const
{
    return Primeiro([dia](const TAulaSemanaDisciplinaProfessorTurma* a) { return a->DiaSemana() == dia; });
}

int TListaAulasDisciplinaProfessorTurma::TotalAulas() const
{
    int total = 0;
    for (const TAulaSemanaDisciplinaProfessorTurma* a : *this)
        total += a->AulasDiaSemana();
    return total;
}
