/*
 * Field-by-field copy of a per-capita line that also carries over the pending Acoes and the
 * calculated Total, so a copied line needs no new calculation.
 */
#include "ClsProgramaPercapita.h"

void TProgramaPercapita::Atribuir(const TProgramaPercapita* outro)
{
    if (!outro)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoProduto = outro->m_CodigoProduto;
    m_NomePrograma = outro->m_NomePrograma;
    m_NomeProduto = outro->m_NomeProduto;
    m_Percapita = outro->m_Percapita;
    m_UnidadeMedida = outro->m_UnidadeMedida;
    m_NumeroDias = outro->m_NumeroDias;
    m_NumeroRefeicoes = outro->m_NumeroRefeicoes;
    m_Acoes = outro->m_Acoes;
    m_Total = outro->m_Total;
}
