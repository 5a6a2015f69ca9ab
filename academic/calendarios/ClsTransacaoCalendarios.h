#pragma once
// The named logical transaction of a scope: begins the name, rolls it back
// on every way out unless confirmed. Inside another name's unit of work it
// is that unit's savepoint (the data layer's rule).
#include "UntDataAccess.h"

#include <QString>

class TTransacaoCalendarios {
public:
    TTransacaoCalendarios(TDataAccess& dados, const QString& nome) : m_dados(dados), m_nome(nome)
    {
        m_dados.IniciaTransacao(m_nome);
    }
    ~TTransacaoCalendarios()
    {
        if (m_aberta) {
            try {
                m_dados.CancelaTransacao(m_nome);
            } catch (...) {
                // A rollback that fails leaves nothing more to undo here.
            }
        }
    }
    TTransacaoCalendarios(const TTransacaoCalendarios&) = delete;
    TTransacaoCalendarios& operator=(const TTransacaoCalendarios&) = delete;

    // A commit that fails raises, and the scope's end still rolls back.
    void Confirmar()
    {
        m_dados.ConfirmaTransacao(m_nome);
        m_aberta = false;
    }

private:
    TDataAccess& m_dados;
    QString m_nome;
    bool m_aberta = true;
};
