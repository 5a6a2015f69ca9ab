/*
 * Holds a stock movement's plain fields beside three lists made at construction, which lets
 * copying use both sides' lists without null checks. Lines and balances are copied into this
 * movement's own lists, while attachments are shared.
 */
#include "ClsMovEstoque.h"

TMovEstoque::TMovEstoque()
    : m_itens(std::make_unique<TListaItensMovEstoque>())
    , m_saldos(std::make_unique<TListaSaldoEstoque>())
    , m_anexos(std::make_unique<TListaAnexosMovEstoque>())
{
}

TMovEstoque::~TMovEstoque() = default;

void TMovEstoque::Atribuir(const TMovEstoque* outro)
{
    if (!outro || outro == this)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoEscola = outro->m_CodigoEscola;
    m_Tipo = outro->m_Tipo;
    m_Data = outro->m_Data;
    m_Motivo = outro->m_Motivo;
    m_Recurso = outro->m_Recurso;
    m_NumeroDias = outro->m_NumeroDias;
    m_NumeroAlunos = outro->m_NumeroAlunos;
    m_Observacao = outro->m_Observacao;
    m_NumeroDocumento = outro->m_NumeroDocumento;
    m_CodigoEscolaDestino = outro->m_CodigoEscolaDestino;
    m_Destino = outro->m_Destino;
    m_itens->Copiar(outro->m_itens.get());
    m_saldos->Copiar(outro->m_saldos.get());
    // Unlike the two lists above, this one takes the same attachment objects, not duplicates.
    m_anexos->Compartilhar(outro->m_anexos.get());
}
