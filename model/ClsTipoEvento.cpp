/*
 * Copies, compares and resets event types, with FoiDiaLetivo recording that a marking copy
 * replaced a school day by another kind of day. Copia can set that mark but does not clear it;
 * Limpar does.
 */
#include "ClsTipoEvento.h"

void TTipoEvento::Copia(const TTipoEvento* outro, bool marcar)
{
    if (!outro)
        return;
    m_Cor = outro->m_Cor;
    // Must come before m_IsDiaLetivo is overwritten, as it needs the old value. A mark set earlier
    // survives later copies.
    if (marcar && m_IsDiaLetivo && !outro->m_IsDiaLetivo)
        m_FoiDiaLetivo = true;
    m_IsDiaLetivo = outro->m_IsDiaLetivo;
    m_Codigo = outro->m_Codigo;
    m_Sigla = outro->m_Sigla;
    m_Descricao = outro->m_Descricao;
    m_Acao = outro->m_Acao;
    m_IsImprimir = outro->m_IsImprimir;
}

bool TTipoEvento::Igual(const TTipoEvento* outro) const
{
    return outro && m_Codigo == outro->m_Codigo && m_Sigla == outro->m_Sigla &&
           m_Descricao == outro->m_Descricao && m_Cor == outro->m_Cor &&
           m_IsDiaLetivo == outro->m_IsDiaLetivo && m_IsImprimir == outro->m_IsImprimir &&
           m_Acao == outro->m_Acao && m_FoiDiaLetivo == outro->m_FoiDiaLetivo;
}

void TTipoEvento::Limpar()
{
    const TTipoEvento vazio;
    Copia(&vazio, false);
    // Copia leaves this field alone, so it needs its own reset.
    m_FoiDiaLetivo = false;
}
