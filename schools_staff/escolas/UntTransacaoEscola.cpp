/*
 * Ties a named transaction to a C++ scope through the shared connection. The constructor finds out
 * its role, and Confirmar or Cancelar then acts by that role and closes the object, so later calls
 * do nothing. The destructor calls Cancelar and logs its errors, since raising there could end the
 * program.
 */
#include "UntTransacaoEscola.h"

#include "ClsTexto.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

namespace {
TDatabaseAccess& Conexao()
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (!conexao || !conexao->Database() || !conexao->Database()->Conectado())
        throw DBConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
    return *conexao;
}
}

TTransacaoEscola::TTransacaoEscola(const QString& nome) : m_nome(nome)
{
    TDatabaseAccess& conexao = Conexao();
    // Read before IniciaTransacao, which may change the current name.
    const QString holder = conexao.TransacaoAtual();
    if (conexao.IniciaTransacao(nome))
        m_papel = Papel::Dono;
    else if (holder != Texto::MaiusculaAZ(nome))
        m_papel = Papel::Interna;
}

TTransacaoEscola::~TTransacaoEscola()
{
    try {
        Cancelar();
    } catch (const std::exception& e) {
        qWarning("Transação %s não desfeita: %s", qPrintable(m_nome), e.what());
    }
}

void TTransacaoEscola::Confirmar()
{
    if (m_encerrada)
        return;
    if (m_papel != Papel::Nenhum)
        Conexao().ConfirmaTransacao(m_nome);
    m_encerrada = true;
}

void TTransacaoEscola::Cancelar()
{
    if (m_encerrada)
        return;
    m_encerrada = true;
    if (m_papel != Papel::Nenhum)
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->CancelaTransacao(m_nome);
}
