/*
 * Looks up, tests and filters the students of a list by handing a predicate to the base list's
 * helpers. The predicates see the students as const, so no query alters them.
 */
#include "ClsListaAlunos.h"

TAluno* TListaAlunos::ObterPorCodigo(qint64 codigo) const
{
    return Primeiro([codigo](const TAluno* a) { return a->CodigoAluno() == codigo; });
}

bool TListaAlunos::PossuiNaoPreMatriculado() const
{
    return Existe([](const TAluno* a) { return a->PreMatriculado() == EnTipoBooleano::BooleanoNao; });
}

bool TListaAlunos::PossuiCursando() const
{
    return Existe([](const TAluno* a) { return a->ResultadoFinal() == EnResultado::Cursando; });
}

std::unique_ptr<TListaAlunos> TListaAlunos::PreMatriculadosPorCurso(int codigoCurso) const
{
    return Filtrar<TListaAlunos>([codigoCurso](const TAluno* a) {
        // The flag is tested first, so PreMatricula() is read only for a student marked as
        // pre-enrolled.
        return a->PreMatriculado() == EnTipoBooleano::BooleanoSim && a->PreMatricula()->CodigoCurso() == codigoCurso;
    });
}
