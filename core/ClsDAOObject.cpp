/*
 * Forwards procedures, statements and named transactions to the one TDataAccess built in the
 * constructor, so everything obtained through an object goes by the same data access.
 */
#include "ClsDAOObject.h"

#include "ClsBancoDados.h"

TDAOObject::TDAOObject() : m_dataAccess(std::make_unique<TDataAccess>()) {}

TDAOObject::~TDAOObject() = default;

std::unique_ptr<TProcedimento> TDAOObject::NovoProcedimento(const QString& nome) const
{
    return m_dataAccess->NovoProcedimento(nome);
}

std::unique_ptr<TComandoSQL> TDAOObject::NovoSQL() const
{
    return m_dataAccess->NovoSQL(QString());
}

bool TDAOObject::EstaConectadoBanco() const
{
    TBancoDados* banco = m_dataAccess ? m_dataAccess->GetDatabase() : nullptr;
    // Without a database the answer is false, not a null dereference.
    return banco && banco->Conectado();
}

QAbstractItemModel* TDAOObject::NovaOrigemDados(const QString&)
{
    // The base has no model to give: a caller holding a base pointer must accept null.
    return nullptr;
}

bool TDAOObject::IniciarTransacao(const QString& nome)
{
    return m_dataAccess->IniciaTransacao(nome);
}

bool TDAOObject::ConfirmarTransacao(const QString& nome)
{
    return m_dataAccess->ConfirmaTransacao(nome);
}

bool TDAOObject::CancelarTransacao(const QString& nome)
{
    return m_dataAccess->CancelaTransacao(nome);
}
