#pragma once
// The named logical transaction of a scope in the course logic: begins the
// name when built and, unless Confirmar was called, rolls it back when the
// scope ends, on every exit path. Inside another unit of work its name is a
// savepoint: its rollback undoes only its own writes.
//
// The same contract as the data layer's transaction guard, to which the
// course logic moves by name only once that guard is in the shared layer.
#include "UntDataAccess.h"

#include <QString>

class TEscopoCursos {
public:
    TEscopoCursos(TDataAccess& dados, const QString& nome) : m_dados(dados), m_nome(nome)
    {
        m_dados.IniciaTransacao(m_nome);
    }
    ~TEscopoCursos()
    {
        if (m_encerrada)
            return;
        try {
            m_dados.CancelaTransacao(m_nome);
        } catch (...) {
            // A lost connection already ended the unit of work.
        }
    }
    TEscopoCursos(const TEscopoCursos&) = delete;
    TEscopoCursos& operator=(const TEscopoCursos&) = delete;

    // A failed commit raises, and the end of the scope still rolls back.
    void Confirmar()
    {
        m_dados.ConfirmaTransacao(m_nome);
        m_encerrada = true;
    }

private:
    TDataAccess& m_dados;
    QString m_nome;
    bool m_encerrada = false;
};
