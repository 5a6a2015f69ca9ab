/*
 * Copies a discipline column as plain values, Acoes included. Copying onto itself changes nothing,
 * so only null is tested.
 */
#include "ClsDisciplinaAta.h"

void TDisciplinaAta::Atribuir(const TDisciplinaAta* outro)
{
    if (!outro)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoAta = outro->m_CodigoAta;
    m_CodigoDisciplina = outro->m_CodigoDisciplina;
    m_Nome = outro->m_Nome;
    m_CargaHoraria = outro->m_CargaHoraria;
    m_Acoes = outro->m_Acoes;
}
