#pragma once
// TListaItensMovEstoque: the product lines of a stock movement, kept in an
// inner list that owns them. PorProduto gives a list that only refers to
// lines of this one.
#include "ClsBaseLista.h"
#include "ClsItemMovEstoque.h"

#include <memory>

class TListaItensMovEstoque {
public:
    explicit TListaItensMovEstoque(bool possuiItens = true) : m_itens(possuiItens) {}
    TListaItensMovEstoque(const TListaItensMovEstoque&) = delete;
    TListaItensMovEstoque& operator=(const TListaItensMovEstoque&) = delete;

    bool PossuiItens() const { return m_itens.PossuiItens(); }
    // Appends a line the list takes over (null ignored); gives it.
    TItemMovEstoque* Adicionar(std::unique_ptr<TItemMovEstoque> item);
    int Count() const { return m_itens.Quantidade(); }
    // Raises EErroLista for an index outside the list.
    TItemMovEstoque* GetItem(int indice) const { return m_itens.Item(indice); }
    int IndiceDe(const TItemMovEstoque* item) const { return m_itens.IndiceDe(item); }
    void Limpar() { m_itens.Limpar(); }

    // Replaces the lines by a copy (Atribuir into a new line, so batch and
    // balance are shared) of every line of the source; a null source leaves
    // the list empty. A list that does not own its lines refers to the
    // source's own lines instead. The source may be a filter of this list.
    void Copiar(const TListaItensMovEstoque* origem);
    // Deletes the line at the index (freeing it when owned); an index outside
    // the list, at either end, does nothing.
    void Excluir(int indice);
    // Excluir at the line's index; nothing when it is not in the list.
    void Remover(TItemMovEstoque* item);
    // Copies the given line (Atribuir) into the first line with the same
    // product, school and batch code; nothing when there is none.
    void AtualizarItem(const TItemMovEstoque* item);
    // The sum of SaldoAtual over the lines of the product (rounded to the
    // quantity decimals); 0 when there are none.
    double TotalSaldoAtual(int codigoProduto) const;
    // A new list referring to the lines of the product; possibly empty.
    std::unique_ptr<TListaItensMovEstoque> PorProduto(int codigoProduto) const;

    TListaBase<TItemMovEstoque>::Iterador begin() const { return m_itens.begin(); }
    TListaBase<TItemMovEstoque>::Iterador end() const { return m_itens.end(); }

private:
    TListaBase<TItemMovEstoque> m_itens;
};
