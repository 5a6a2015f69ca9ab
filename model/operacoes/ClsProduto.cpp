/*
 * Creates the per-capita list with the product, so copying can always refill that same list from
 * the source's, after its five plain fields.
 */
#include "ClsProduto.h"

TProduto::TProduto() : m_programas(std::make_unique<TListaProgramasPercapita>()) {}

TProduto::~TProduto() = default;

void TProduto::Atribuir(const TProduto* outro)
{
    if (!outro || outro == this)
        return;
    m_Codigo = outro->m_Codigo;
    m_Nome = outro->m_Nome;
    m_Grupo = outro->m_Grupo;
    m_Marca = outro->m_Marca;
    m_UnidadeMedida = outro->m_UnidadeMedida;
    m_programas->Copiar(outro->m_programas.get());
}
