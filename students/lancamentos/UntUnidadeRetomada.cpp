/*
 * Ends a named unit of work and begins it again under the same name: by rollback in
 * DesfazerERetomar, by commit for as long as a TSuspensao lives. Both ask Detem first and leave a
 * unit held under another name alone.
 */
#include "UntUnidadeRetomada.h"

#include "UntDatabaseAccess.h"

bool TUnidadeRetomada::Detem() const
{
    const TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    // Case is ignored because the connection reports "NotasTurma" as "NOTASTURMA".
    return conexao && conexao->TransacaoAtual().compare(m_nome, Qt::CaseInsensitive) == 0;
}

TUnidadeRetomada::TSuspensao::TSuspensao(TUnidadeRetomada& unidade) : m_unidade(unidade)
{
    if (!m_unidade.Detem())
        return;
    TDatabaseAccess::Instancia()->ConfirmaTransacao(m_unidade.m_nome);
    m_suspensa = true;
}

TUnidadeRetomada::TSuspensao::~TSuspensao()
{
    if (!m_suspensa)
        return;
    // An exception leaving a destructor would end the program, so it is only logged.
    try {
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia(); conexao && conexao->TransacaoAtual().isEmpty())
            conexao->IniciaTransacao(m_unidade.m_nome);
    } catch (const std::exception& erro) {
        qWarning("Transação %s não iniciada de novo: %s", qPrintable(m_unidade.m_nome), erro.what());
    }
}

void TUnidadeRetomada::DesfazerERetomar()
{
    if (!Detem())
        return;
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    // The unit is over even when the rollback raises: it is begun again
    // before the error goes on.
    try {
        conexao->CancelaTransacao(m_nome);
    } catch (...) {
        conexao->IniciaTransacao(m_nome);
        throw;
    }
    conexao->IniciaTransacao(m_nome);
}
