/*
 * Gives derived objects one route to the database: statements, procedures and named transactions
 * all pass through the single TDataAccess held here.
 */
#pragma once
// Base of the small data-access objects: owns its TDataAccess.
#include "UntDataAccess.h"

class TDAOObject {
public:
    TDAOObject();
    virtual ~TDAOObject();
    TDAOObject(const TDAOObject&) = delete;
    TDAOObject& operator=(const TDAOObject&) = delete;

    // Ownership stays here: the pointer is valid only while this object lives.
    TDataAccess* DataAccess() const { return m_dataAccess.get(); }
    std::unique_ptr<TProcedimento> NovoProcedimento(const QString& nome) const;
    std::unique_ptr<TComandoSQL> NovoSQL() const;
    bool EstaConectadoBanco() const;
    virtual QAbstractItemModel* NovaOrigemDados(const QString& nome);

    bool IniciarTransacao(const QString& nome);
    bool ConfirmarTransacao(const QString& nome);
    bool CancelarTransacao(const QString& nome);

private:
    std::unique_ptr<TDataAccess> m_dataAccess;
};
