/*
 * Keeps the activities of a class and their type names in two lists matched by index: name i
 * belongs to activity i. Adicionar and Remover change both together, which any new editing method
 * must do as well. The name is taken when the activity is added, so a later change to
 * NomeTipoAtividade does not reach Nomes().
 */
#include "ClsAtividadeTurmaComplementar.h"

TListaAtividadesTurmaComplementar::TListaAtividadesTurmaComplementar(TCodigoTurma turma, TCodigoEscola escola)
    : m_codigoTurma(turma.Valor()), m_codigoEscola(escola.Valor())
{
}

TListaAtividadesTurmaComplementar::~TListaAtividadesTurmaComplementar() = default;

void TListaAtividadesTurmaComplementar::SetCodigoTurma(int codigo)
{
    m_codigoTurma = codigo;
    for (TAtividadeTurmaComplementar* a : m_itens)
        a->SetCodigoTurma(codigo);
}

TAtividadeTurmaComplementar*
TListaAtividadesTurmaComplementar::Adicionar(std::unique_ptr<TAtividadeTurmaComplementar> atividade)
{
    if (!atividade)
        return nullptr;
    // Read before the move, because the pointer is empty afterwards.
    const QString nome = atividade->NomeTipoAtividade();
    TAtividadeTurmaComplementar* adicionada = m_itens.Adiciona(std::move(atividade));
    m_nomes << nome;
    return adicionada;
}

bool TListaAtividadesTurmaComplementar::Remover(int codigoTipoAtividade)
{
    for (int i = 0; i < m_itens.Quantidade(); ++i) {
        if (m_itens.Item(i)->CodigoTipoAtividade() != codigoTipoAtividade)
            continue;
        m_itens.Excluir(i);
        if (i < m_nomes.size())
            m_nomes.removeAt(i);
        return true;
    }
    return false;
}

void TAtividadeTurmaComplementar::Atribuir(const TAtividadeTurmaComplementar* outra)
{
    if (!outra)
        return;
    m_CodigoEscola = outra->m_CodigoEscola;
    m_CodigoTurma = outra->m_CodigoTurma;
    m_NomeTipoAtividade = outra->m_NomeTipoAtividade;
    m_NomeArea = outra->m_NomeArea;
    m_NomeSubArea = outra->m_NomeSubArea;
    m_CodigoTipoAtividade = outra->m_CodigoTipoAtividade;
    // The key is copied as well, so a copy of saved activity 7 stands for record 7 and not for a
    // new one.
    m_Codigo = outra->m_Codigo;
    m_CodigoArea = outra->m_CodigoArea;
}
