/*
 * Stores codes in the order added and finds them by value; duplicates are kept.
 */
#include "ClsListaCodigos.h"

void TListaCodigos::Adiciona(int codigo)
{
    if (codigo > 0)
        m_codigos.Adiciona(std::make_unique<TCodigo>(codigo));
}

bool TListaCodigos::Contem(int codigo) const
{
    return m_codigos.Existe([codigo](const TCodigo* c) { return c->Codigo() == codigo; });
}
