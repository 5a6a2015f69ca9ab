#pragma once
// Reads and writes profiles with their permissions.
#include "ClsAcessoDAO.h"
#include "ClsPerfil.h"

#include <QStringList>

#include <memory>

class TPerfisDAO : public TAcessoDAO {
public:
    // Another profile (a different code) already has this name.
    bool PerfilExistente(const TPerfil& perfil);
    // Saves the profile row and every entry under "PERSISTIRPERFIL"; a new
    // profile gets its code first. A failure rolls back, leaves the profile's
    // code as it was and is raised to the caller.
    void PersistirPerfil(TPerfil& perfil);
    // Always a profile (code 0 when the row does not exist); the caller owns it.
    std::unique_ptr<TPerfil> RecuperarPerfil(int codigo);
    std::unique_ptr<TListaPerfis> ListarPerfis();
    // Under "EXCLUIRPERFIL"; a refusal of the database (an account still uses
    // the profile) rolls back and is raised unchanged.
    void ExcluirPerfil(int codigo);
    // The accounts that use the profile, as "LOGIN (NOME)", by login.
    QStringList ContasDoPerfil(int codigo);
};
