/*
 * Answers questions about a list of checkable items by walking it in list order, and changes
 * neither list nor items. The searches give null when nothing matches.
 */
#include "ClsListaItens.h"

QStringList TListaItens::Nomes() const
{
    QStringList nomes;
    for (const TItem* item : *this)
        nomes << item->Nome();
    return nomes;
}

int TListaItens::QuantidadeMarcados() const
{
    return Contar([](const TItem* i) { return i->Marcado(); });
}

TItem* TListaItens::ItemPorCodigo(int codigo) const
{
    return Primeiro([codigo](const TItem* i) { return i->Codigo() == codigo; });
}

// The link flag holds the state when loaded, so an item unchecked since then is still found.
TItem* TListaItens::ItemVinculadoAlunoPorCodigo(int codigo) const
{
    return Primeiro([codigo](const TItem* i) { return i->Codigo() == codigo && i->VinculadoAluno(); });
}

TItem* TListaItens::ItemVinculadoServidorPorCodigo(int codigo) const
{
    return Primeiro(
        [codigo](const TItem* i) { return i->Codigo() == codigo && i->VinculadoServidor(); });
}
