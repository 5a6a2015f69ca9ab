/*
 * Ties a named logical transaction to the lifetime of an object. The constructor settles the role
 * once, and Confirmar and Cancelar act through it until the scope is marked closed.
 */
#include "ClsEscopoTransacao.h"

#include "ClsTexto.h"
#include "UntDatabaseAccess.h"

#include <QtGlobal>

TEscopoTransacao::TEscopoTransacao(const QString& nome) : m_nome(nome)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (!conexao)
        return;
    // Read before IniciaTransacao, which may change the current name; the comparison below uses
    // the upper-case form of nome.
    const QString dono = conexao->TransacaoAtual();
    if (conexao->IniciaTransacao(nome))
        m_papel = Papel::Dono;
    else if (Texto::MaiusculaAZ(nome) != dono)
        m_papel = Papel::Savepoint;
    // Under the holder's own name nothing of this scope may end the unit.
}

TEscopoTransacao::~TEscopoTransacao()
{
    try {
        Cancelar();
    } catch (const std::exception& e) {
        qWarning("Transação %s não desfeita: %s", qPrintable(m_nome), e.what());
    }
}

void TEscopoTransacao::Confirmar()
{
    if (m_encerrada)
        return;
    if (m_papel != Papel::Nenhum)
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->ConfirmaTransacao(m_nome);
    // Set after the commit, so one that raises leaves the destructor a rollback to try.
    m_encerrada = true;
}

void TEscopoTransacao::Cancelar()
{
    if (m_encerrada)
        return;
    // Set first, so a rollback that raises is not tried again by the destructor.
    m_encerrada = true;
    if (m_papel != Papel::Nenhum)
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->CancelaTransacao(m_nome);
}
