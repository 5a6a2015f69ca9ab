#pragma once
// Reads and writes the permissions of a profile.
#include "ClsAcoesPerfil.h"
#include "ClsDAOObject.h"

#include <memory>

class TControleAcessoDAO : public TDAOObject {
public:
    // Inserts or updates the (profile, key, action) row; `ordem` is the
    // entry's position in the profile's list. Raises on failure.
    void PersistirAcaoPerfil(const TAcaoPerfil& acao, int codigoPerfil, int ordem);
    // Every entry in list order; a null list does nothing.
    void PersistirAcoesPerfil(const TAcoesPerfil* acoes, int codigoPerfil);
    // The profile's entries in their stored order (the caller owns the list).
    std::unique_ptr<TAcoesPerfil> RecuperarAcoesPerfil(int codigoPerfil);
};
