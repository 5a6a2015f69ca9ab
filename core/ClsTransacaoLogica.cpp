/*
 * Ties named transactions to C++ scopes: the constructor begins the name and records which role it
 * got, and Confirmar, Cancelar or the destructor ends it once. All of it works on the single
 * TDatabaseAccess instance, looked up anew at each step.
 */
#include "ClsTransacaoLogica.h"

#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

namespace {
TDatabaseAccess& Conexao()
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (!conexao || !conexao->Database() || !conexao->Database()->Conectado())
        throw DBConnectionException(QStringLiteral("Não há conexão com o banco de dados."), {});
    return *conexao;
}
}

TTransacaoLogica::TTransacaoLogica(const QString& nome, EnEscopo escopo) : m_nome(nome)
{
    // Returning here leaves the role at Nenhum, so ending this scope later asks nothing of the
    // connection.
    if (escopo == EnEscopo::SoSemUnidade) {
        const TDatabaseAccess* aberta = TDatabaseAccess::Instancia();
        if (aberta && !aberta->TransacaoAtual().isEmpty())
            return;
    }
    TDatabaseAccess& conexao = Conexao();
    // IniciaTransacao answers true only for the holder. Otherwise the nesting count decides: grown
    // from 1 to 2, say, the name is a savepoint; unchanged, the role stays Nenhum.
    const int aninhadas = conexao.QuantidadeAninhadas();
    if (conexao.IniciaTransacao(nome))
        m_papel = Papel::Dono;
    else if (conexao.QuantidadeAninhadas() > aninhadas)
        m_papel = Papel::Savepoint;
}

TTransacaoLogica::~TTransacaoLogica()
{
    // An exception must not leave a destructor; after Confirmar this call does nothing.
    try {
        Cancelar();
    } catch (const std::exception& e) {
        qWarning("Transação %s não desfeita: %s", qPrintable(m_nome), e.what());
    }
}

void TTransacaoLogica::Confirmar()
{
    if (m_encerrada)
        return;
    if (m_papel != Papel::Nenhum) {
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->ConfirmaTransacao(m_nome);
    }
    // Set only after the commit succeeded: if it throws, the destructor still rolls back.
    m_encerrada = true;
}

void TTransacaoLogica::Cancelar()
{
    if (m_encerrada)
        return;
    // Set before the rollback, so one that fails is not tried again by the destructor.
    m_encerrada = true;
    if (m_papel != Papel::Nenhum) {
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->CancelaTransacao(m_nome);
    }
}

TUnidadePropria::TUnidadePropria()
{
    if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
        m_separada = conexao->SuspenderUnidade();
}

TUnidadePropria::~TUnidadePropria()
{
    if (!m_separada)
        return;
    try {
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
            conexao->RetomarUnidade();
    } catch (const std::exception& e) {
        qWarning("Unidade própria não encerrada: %s", e.what());
    }
}
