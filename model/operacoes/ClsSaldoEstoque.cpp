/*
 * Field-by-field copy used when a whole balance list is copied; Acoes goes along, so a balance
 * marked [Exclusao] stays marked in the copy.
 */
#include "ClsSaldoEstoque.h"

void TSaldoEstoque::Atribuir(const TSaldoEstoque* outro)
{
    if (!outro)
        return;
    m_CodigoProduto = outro->m_CodigoProduto;
    m_CodigoEscola = outro->m_CodigoEscola;
    m_NomeProduto = outro->m_NomeProduto;
    m_UnidadeMedida = outro->m_UnidadeMedida;
    m_SaldoInformado = outro->m_SaldoInformado;
    m_Saldo = outro->m_Saldo;
    m_SaldoAnterior = outro->m_SaldoAnterior;
    m_Consumo = outro->m_Consumo;
    m_Marca = outro->m_Marca;
    m_Acoes = outro->m_Acoes;
}
