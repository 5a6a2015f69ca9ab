/*
 * Manages the disciplinary-area list that items share, creating it only when it is first asked
 * for.
 */
#include "ClsItemAreaConhecimento.h"

TListaAreasDisciplinares* TItemAreaConhecimento::AreasDisciplinares()
{
    if (!m_areasDisciplinares)
        m_areasDisciplinares = std::make_shared<TListaAreasDisciplinares>();
    return m_areasDisciplinares.get();
}

void TItemAreaConhecimento::SetAreasDisciplinares(std::shared_ptr<TListaAreasDisciplinares> areas)
{
    // Null is accepted: the next AreasDisciplinares() call then creates an empty list. Other items
    // holding the former list keep it.
    m_areasDisciplinares = std::move(areas);
}

void TItemAreaConhecimento::Atribuir(TItemAreaConhecimento* outro)
{
    if (!outro || outro == this)
        return;
    m_CodigoAreaConhecimento = outro->m_CodigoAreaConhecimento;
    m_CodigoItemAreaConhecimento = outro->m_CodigoItemAreaConhecimento;
    m_CodigoCurso = outro->m_CodigoCurso;
    m_NomeAreaConhecimento = outro->m_NomeAreaConhecimento;
    m_NomeItemAreaConhecimento = outro->m_NomeItemAreaConhecimento;
    m_Acoes = outro->m_Acoes;
    // Called only to make the source create its list; with none to share, each item would later
    // create its own.
    outro->AreasDisciplinares();
    m_areasDisciplinares = outro->m_areasDisciplinares;
}
