/*
 * Picks class links by staff member or function and gathers staff codes for a school. The three
 * filters differ only in the condition they hand to FiltrarOuNulo, which turns an empty result
 * into null; the code list comes back empty instead.
 */
#include "ClsVinculoProfessorTurma.h"

// The template body can stay in this file because it is private and its callers are the filters
// below.
template <class Condicao>
std::unique_ptr<TListaVinculosProfessorTurma> TListaVinculosProfessorTurma::FiltrarOuNulo(Condicao condicao) const
{
    auto lista = Filtrar<TListaVinculosProfessorTurma>(condicao);
    if (lista->Vazia())
        return nullptr;
    return lista;
}

std::unique_ptr<TListaVinculosProfessorTurma> TListaVinculosProfessorTurma::PorProfessor(qint64 codigo) const
{
    return FiltrarOuNulo([codigo](const TVinculoProfessorTurma* v) { return v->CodigoProfessor() == codigo; });
}

std::unique_ptr<TListaVinculosProfessorTurma>
TListaVinculosProfessorTurma::PorFuncao(EnFuncaoProfessor::Valores funcao) const
{
    return FiltrarOuNulo([funcao](const TVinculoProfessorTurma* v) { return v->FuncaoProfessor() == funcao; });
}

std::unique_ptr<TListaVinculosProfessorTurma>
TListaVinculosProfessorTurma::ExcetoFuncao(EnFuncaoProfessor::Valores funcao) const
{
    return FiltrarOuNulo([funcao](const TVinculoProfessorTurma* v) { return v->FuncaoProfessor() != funcao; });
}

QStringList TListaVinculosProfessorTurma::CodigosProfessoresPorEscola(int codigoEscola) const
{
    QStringList codigos;
    for (const TVinculoProfessorTurma* v : *this) {
        // Codes 7, 0, 7, 3 in the school give "7", "3": the 0 is dropped here and the second 7 by
        // the contains test.
        if (v->CodigoEscola() != codigoEscola || v->CodigoProfessor() <= 0)
            continue;
        const QString codigo = QString::number(v->CodigoProfessor());
        if (!codigos.contains(codigo))
            codigos << codigo;
    }
    return codigos;
}
