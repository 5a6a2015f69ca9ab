#pragma once
// TListaItensRefeicao: the days of a meal record, kept in an inner list that
// owns them.
#include "ClsBaseLista.h"
#include "ClsItemRefeicao.h"

#include <memory>

class TListaItensRefeicao {
public:
    TListaItensRefeicao() = default;
    TListaItensRefeicao(const TListaItensRefeicao&) = delete;
    TListaItensRefeicao& operator=(const TListaItensRefeicao&) = delete;

    // Appends a day the list takes over (null ignored); gives it.
    TItemRefeicao* Adicionar(std::unique_ptr<TItemRefeicao> item) { return m_itens.Adiciona(std::move(item)); }
    int Count() const { return m_itens.Quantidade(); }
    // Raises EErroLista for an index outside the list.
    TItemRefeicao* GetItem(int indice) const { return m_itens.Item(indice); }
    // Frees every day.
    void Limpar() { m_itens.Limpar(); }
    // The first day of that date; null when none.
    TItemRefeicao* PorData(TData data) const;

    TListaBase<TItemRefeicao>::Iterador begin() const { return m_itens.begin(); }
    TListaBase<TItemRefeicao>::Iterador end() const { return m_itens.end(); }

private:
    TListaBase<TItemRefeicao> m_itens;
};
