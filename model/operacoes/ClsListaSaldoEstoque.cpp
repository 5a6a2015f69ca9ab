/*
 * Keeps copies of stock balances apart from their source: each copied balance is a new object
 * given to the inner list.
 */
#include "ClsListaSaldoEstoque.h"

void TListaSaldoEstoque::Copiar(const TListaSaldoEstoque* origem)
{
    // Copying onto itself must stop here, since emptying the list would destroy the balances to be
    // read.
    if (origem == this)
        return;
    m_saldos.Limpar();
    if (!origem)
        return;
    for (const TSaldoEstoque* saldo : origem->m_saldos) {
        auto copia = std::make_unique<TSaldoEstoque>();
        copia->Atribuir(saldo);
        m_saldos.Adiciona(std::move(copia));
    }
}

TSaldoEstoque* TListaSaldoEstoque::PorProdutoEscola(int codigoProduto, int codigoEscola) const
{
    return m_saldos.Primeiro([&](const TSaldoEstoque* s) {
        return s->CodigoProduto() == codigoProduto && s->CodigoEscola() == codigoEscola;
    });
}
