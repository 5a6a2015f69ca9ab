#pragma once
// The rules of user accounts. Created for one task and freed right after.
// Saving and deleting accounts require the permission ("Ferramentas",
// "Contas de usuários"), except for the first account of an empty database,
// which nobody can be logged in to create; and some active account always
// keeps that permission.
#include "ClsContaUsuario.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;
class TContasUsuariosDAO;

// A change to the stored accounts: an account saved as it is, an account
// deleted (by its code), a profile saved with its permissions as they are.
struct TMudancaContas {
    const TContaUsuario* Conta = nullptr;
    int ContaExcluida = 0;
    const TPerfil* Perfil = nullptr;
};

class TLGContasUsuarios {
public:
    TLGContasUsuarios();
    ~TLGContasUsuarios();
    TLGContasUsuarios(const TLGContasUsuarios&) = delete;
    TLGContasUsuarios& operator=(const TLGContasUsuarios&) = delete;

    bool ExistemContas();
    // Every account for who may manage accounts (and for the first account's
    // creation); for anyone else only his own.
    std::unique_ptr<TListaContasUsuario> ListarContasUsuario();
    std::unique_ptr<TContaUsuario> RecuperarContaUsuario(int codigo);
    std::unique_ptr<TContaUsuario> RecuperarContaUsuarioPorLogin(const QString& login);
    static std::unique_ptr<TListaPerfis> ListarPerfis();

    static const TContaUsuario* UsuarioLogado();
    static bool PodeGerenciarContas();
    // Raises PermissaoNegadaException unless the logged user may manage
    // accounts and profiles, or nobody is logged in and no account exists yet.
    void VerificarPermissao();

    // The text (unchanged) matches the account's stored digest.
    static bool ConfirmarSenha(const QString& senha, const TContaUsuario& conta);
    static bool ConfirmarSenhaUsuarioLogado(const QString& senha);

    void ValidarContaUsuario(const TContaUsuario& conta);
    // Raises UltimoAdministradorException with `mensagem` when the change
    // leaves no active account that may manage accounts and profiles where
    // one was left before (or makes a first account that may not): nobody
    // could manage them again. A database already without one is left to
    // its other work.
    void ExigirAdministrador(const TMudancaContas& mudanca, const QString& mensagem);
    // Permission, validation, save, log line ("INCLUSÃO..." or
    // "ALTERAÇÃO..." by the mode), reload of the logged user. A failed save
    // raises and writes nothing to the log.
    void PersistirContaUsuario(EnAcao::Valores modo, TContaUsuario& conta);
    void ExcluirContaUsuario(const TContaUsuario& conta);

    // The account window, modal; a new empty account when none is given.
    // Gives the window's result.
    int EditarContaUsuario(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai = nullptr);
    // The password dialog for the account; true when it defined a password.
    bool DefinirSenha(EnAcao::Valores modo, TContaUsuario& conta, QWidget* pai = nullptr);
    static void AtualizarUsuarioLogado();
    // The logged user defines a new password for their own account and it
    // is saved. True when it was saved.
    bool AlterarSenhaUsuarioLogado(QWidget* pai = nullptr);

private:
    void Persistir(EnAcao::Valores modo, TContaUsuario& conta);

    std::unique_ptr<TContasUsuariosDAO> m_dao;
};
