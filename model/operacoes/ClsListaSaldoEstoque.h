#pragma once
// TListaSaldoEstoque: the balances of the products a movement involves, kept
// in an inner list that owns them.
#include "ClsBaseLista.h"
#include "ClsSaldoEstoque.h"

#include <memory>

class TListaSaldoEstoque {
public:
    TListaSaldoEstoque() = default;
    TListaSaldoEstoque(const TListaSaldoEstoque&) = delete;
    TListaSaldoEstoque& operator=(const TListaSaldoEstoque&) = delete;

    // Appends a balance the list takes over (null ignored); gives it.
    TSaldoEstoque* Adicionar(std::unique_ptr<TSaldoEstoque> saldo) { return m_saldos.Adiciona(std::move(saldo)); }
    int Count() const { return m_saldos.Quantidade(); }
    // Raises EErroLista for an index outside the list.
    TSaldoEstoque* GetItem(int indice) const { return m_saldos.Item(indice); }
    void Limpar() { m_saldos.Limpar(); }
    // Empties the list, then appends a copy of every balance of the source.
    void Copiar(const TListaSaldoEstoque* origem);
    // The first balance of that product and school; null when none.
    TSaldoEstoque* PorProdutoEscola(int codigoProduto, int codigoEscola) const;

    TListaBase<TSaldoEstoque>::Iterador begin() const { return m_saldos.begin(); }
    TListaBase<TSaldoEstoque>::Iterador end() const { return m_saldos.end(); }

private:
    TListaBase<TSaldoEstoque> m_saldos;
};
