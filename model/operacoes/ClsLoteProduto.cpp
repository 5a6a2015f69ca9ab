/*
 * Plain field-by-field copy of a batch, Codigo included, so the copy stands for the same stored
 * row as its source.
 */
#include "ClsLoteProduto.h"

void TLoteProduto::Atribuir(const TLoteProduto* outro)
{
    if (!outro)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoProduto = outro->m_CodigoProduto;
    m_CodigoEscola = outro->m_CodigoEscola;
    m_Validade = outro->m_Validade;
    m_Fornecedor = outro->m_Fornecedor;
    m_Saldo = outro->m_Saldo;
    m_NumeroDocumento = outro->m_NumeroDocumento;
    m_Data = outro->m_Data;
}
