#pragma once
// Thin access to the Firebird client library: the master interface, its
// utilities and the translation of its errors into EErroBanco. Only the
// database layer includes this header.
#include "UntExcecoes.h"

#include <firebird/Interface.h>

namespace Fb {
Firebird::IMaster* Master();
Firebird::IUtil* Util();
Firebird::IProvider* Provedor();

// Turns a status vector into the program's database exception.
EErroBanco ErroDe(const Firebird::IStatus* status);

// Runs `acao` with a throwing status and converts Firebird errors.
template <typename F>
auto Chamar(F&& acao)
{
    Firebird::ThrowStatusWrapper status(Master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(acao(&status))>) {
            acao(&status);
            status.dispose();
        } else {
            auto r = acao(&status);
            status.dispose();
            return r;
        }
    } catch (const Firebird::FbException& e) {
        EErroBanco erro = ErroDe(e.getStatus());
        status.dispose();
        throw erro;
    } catch (...) {
        status.dispose();
        throw;
    }
}
}
