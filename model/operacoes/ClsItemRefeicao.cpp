/*
 * Copies one meal day onto another, field by field; the leftover texts pass as they stand, without
 * being parsed or rounded again.
 */
#include "ClsItemRefeicao.h"

void TItemRefeicao::Atribuir(const TItemRefeicao* outro)
{
    if (!outro)
        return;
    m_QuantidadeSolicitada = outro->m_QuantidadeSolicitada;
    m_CodigoRefeicao = outro->m_CodigoRefeicao;
    m_sobraSuja = outro->m_sobraSuja;
    m_QuantidadeServida = outro->m_QuantidadeServida;
    m_Codigo = outro->m_Codigo;
    m_Refeicao = outro->m_Refeicao;
    m_sobraLimpa = outro->m_sobraLimpa;
    m_Data = outro->m_Data;
}
