#pragma once
// Reads and writes user accounts. Reads raise their errors (a failed read is
// never taken for "no account"); saves and deletions roll back their logical
// transaction and raise, so no caller reports a failure as success.
#include "ClsContaUsuario.h"
#include "ClsAcessoDAO.h"

#include <memory>

class TContasUsuariosDAO : public TAcessoDAO {
public:
    bool ExistemContas();
    // Another account (a different code) already has this login.
    bool LoginExistente(const TContaUsuario& conta);
    // Null when no account has the code; the caller owns the account, which
    // owns its profile (with the profile's permissions).
    std::unique_ptr<TContaUsuario> RecuperarContaUsuario(int codigo);
    // The account with exactly this login, or null.
    std::unique_ptr<TContaUsuario> RecuperarContaUsuarioPorLogin(const QString& login);
    std::unique_ptr<TListaContasUsuario> ListarContasUsuario();

    // Under "PERSISTIRUSUARIO": the account row and, when AlterarSenha is
    // set, its digest. A new account gets its code; a failure leaves the
    // code as it was.
    void PersistirContaUsuario(TContaUsuario& conta);
    // Writes the digest alone, under "PERSISTIRUSUARIO".
    void AtualizarSenha(int codigo, const QString& senha);
    // Under "EXCLUIRUSUARIO".
    void ExcluirContaUsuario(int codigo);

private:
    void GravarSenha(int codigo, const QString& senha);
};
