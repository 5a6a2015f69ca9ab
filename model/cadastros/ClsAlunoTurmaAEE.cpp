/*
 * Finds AEE enrolments by position, movement, student or class number, and answers whether and how
 * many students are enrolled.
 */
#include "ClsAlunoTurmaAEE.h"

TAlunoTurmaAEE* TListaAlunosTurmasAEE::Item(int indice) const
{
    // With three entries, 0 to 2 pass; the check precedes the base call, which raises outside the
    // list.
    if (indice < 0 || indice >= Quantidade())
        return nullptr;
    return TListaBase::Item(indice);
}

TAlunoTurmaAEE* TListaAlunosTurmasAEE::PorMovimento(EnMovimentacaoAluno::Valores movimento) const
{
    return Primeiro([movimento](const TAlunoTurmaAEE* a) { return a->Movimento() == movimento; });
}

TAlunoTurmaAEE* TListaAlunosTurmasAEE::PorCodigoAluno(qint64 codigo) const
{
    return Primeiro([codigo](const TAlunoTurmaAEE* a) { return a->CodigoAluno() == codigo; });
}

TAlunoTurmaAEE* TListaAlunosTurmasAEE::PorOrdem(int ordem) const
{
    return Primeiro([ordem](const TAlunoTurmaAEE* a) { return a->Ordem() == ordem; });
}

bool TListaAlunosTurmasAEE::PossuiMatriculaAtiva() const
{
    return Existe([](const TAlunoTurmaAEE* a) { return EnMovimentacaoAluno::IsMatriculaAtiva(a->Movimento()); });
}

int TListaAlunosTurmasAEE::QuantidadeMatriculados() const
{
    // REMATRICULADO is not counted, so this can be 0 while PossuiMatriculaAtiva is true.
    return Contar(
        [](const TAlunoTurmaAEE* a) { return a->Movimento() == EnMovimentacaoAluno::MovimentoMatriculado; });
}
