#pragma once
// How the class logic runs a step that answers true or false: a database
// error always reaches the caller (the connection is gone, nothing more can
// be done); any other error answers false, and a logical transaction that was
// not confirmed rolls back.
#include "UntExcecoes.h"
#include "ClsTransacaoLogica.h"

#include <QString>

#include <exception>

namespace PassosTurmas {

// Runs the step; false when it fails.
template <class Passo>
bool Tentar(Passo&& passo)
{
    try {
        passo();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs the steps in the logical transaction `nome`, kept only when they
// answer true.
template <class Passos>
bool EmTransacao(const QString& nome, Passos&& passos)
{
    try {
        TTransacaoLogica transacao(nome);
        if (!passos())
            return false;  // the scope rolls back
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

}
