/*
 * Finds a meal day by its date; the list still owns it.
 */
#include "ClsListaItensRefeicao.h"

TItemRefeicao* TListaItensRefeicao::PorData(TData data) const
{
    return m_itens.Primeiro([&](const TItemRefeicao* item) { return item->Data() == data; });
}
