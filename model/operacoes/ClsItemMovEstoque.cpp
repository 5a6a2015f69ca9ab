/*
 * Gives each new line a batch and a balance that are never null, then lets Atribuir swap both
 * pointers for the source's.
 */
#include "ClsItemMovEstoque.h"

TItemMovEstoque::TItemMovEstoque()
    : m_lote(std::make_shared<TLoteProduto>())
    , m_saldo(std::make_shared<TSaldoEstoque>())
{
}

TItemMovEstoque::~TItemMovEstoque() = default;

void TItemMovEstoque::Atribuir(const TItemMovEstoque* outro)
{
    if (!outro)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoMovEstoque = outro->m_CodigoMovEstoque;
    m_CodigoProduto = outro->m_CodigoProduto;
    m_CodigoEscola = outro->m_CodigoEscola;
    m_Marca = outro->m_Marca;
    m_UnidadeMedida = outro->m_UnidadeMedida;
    m_Quantidade = outro->m_Quantidade;
    m_SaldoAtual = outro->m_SaldoAtual;
    m_SaldoAnterior = outro->m_SaldoAnterior;
    m_Consumo = outro->m_Consumo;
    // The target's former batch is freed here if no other line holds it, so a pointer taken
    // earlier from Lote() may dangle.
    m_lote = outro->m_lote;
    m_saldo = outro->m_saldo;
}
