#pragma once
// The access control of the running program: one instance, created by the
// main window when it is first shown. Creating it performs the login; it then
// holds the logged user's account (with its profile and permissions) until the
// program ends, writes the login and logoff lines of the action log and
// answers every permission question.
#include "ClsContaUsuario.h"
#include "ClsPermissoes.h"
#include "EnumModulos.h"

#include <QList>
#include <QPair>

#include <functional>
#include <memory>

class QWidget;

class TLGControleAcesso {
public:
    // When no instance exists: creates it and performs the login, raising
    // LoginNaoRealizadoException ("Não foi possível realizar o login.") when
    // it fails, with no instance left. Otherwise gives the existing one and
    // leaves it untouched.
    static TLGControleAcesso* Create(QWidget* pai = nullptr);
    static TLGControleAcesso* Instancia();
    // Frees the single instance (the main logic object does, at shutdown).
    static void Destruir();
    ~TLGControleAcesso();
    TLGControleAcesso(const TLGControleAcesso&) = delete;
    TLGControleAcesso& operator=(const TLGControleAcesso&) = delete;

    // Null until a login succeeded.
    const TContaUsuario* UsuarioLogado() const { return m_usuarioLogado.get(); }

    // The login window's check of what was typed, in this order: empty login,
    // empty password, unknown login, wrong password, inactive account. Each
    // failure raises its exception; the logged user is set only on success.
    // An old-form digest that matched is replaced by the new form here.
    void Autenticar(const QString& login, const QString& senha);
    // Reads the logged account again (name, profile, permissions) and asks
    // the main window to re-apply its permissions. A failed read keeps the
    // account held.
    void AtualizarUsuarioLogado();
    // "LOGOFF EFETUADO PELO USUARIO " and the login upper-cased.
    void RegistrarLogoff();

    // The first entry of the module's key decides (keys compared after the
    // a-to-z upper-casing); no entry, no access.
    bool TemAcessoModulo(EnModulos::Valores modulo) const;
    // A permitted entry with the module's key and exactly this action text.
    bool TemPermissao(EnModulos::Valores modulo, const QString& acao) const;
    // Whether the main window's side-menu entry that opens this module is
    // enabled: the entries of the groups 17 to 20 ask their group first.
    bool PermiteEntradaMenu(EnModulos::Valores modulo) const;

    // The same rules over any list of entries (null: nothing permitted).
    static bool AcessoModulo(const TAcoesPerfil* acoes, EnModulos::Valores modulo);
    static bool Permissao(const TAcoesPerfil* acoes, EnModulos::Valores modulo, const QString& acao);
    static bool EntradaMenu(const TAcoesPerfil* acoes, EnModulos::Valores modulo);

    TPermissaoCalendario GetPermissaoCalendario() const { return {}; }
    TPermissaoCurso GetPermissaoCurso() const { return {}; }
    TPermissaoSerie GetPermissaoSerie() const { return {}; }
    TPermissaoEscola GetPermissaoEscola() const { return {}; }
    TPermissaoServidor GetPermissaoServidor() const { return {}; }
    TPermissaoTurma GetPermissaoTurma() const { return {}; }
    TPermissaoAluno GetPermissaoAluno() const { return {}; }
    TPermissaoHistorico GetPermissaoHistorico() const { return {}; }
    TPermissaoTransferencia GetPermissaoTransferencia() const { return {}; }
    TPermissaoAta GetPermissaoAta() const { return {}; }
    TPermissaoLivro GetPermissaoLivro() const { return {}; }
    TPermissaoProduto GetPermissaoProduto() const { return {}; }
    TPermissaoMovEstoque GetPermissaoMovEstoque() const { return {}; }
    TPermissaoRefeicao GetPermissaoRefeicao() const { return {}; }
    TPermissaoAcao GetPermissaoAcao() const { return {}; }

    // What the main window does when the logged user was reloaded
    // (re-apply the permissions, refresh the status bar).
    static void SetAoAtualizarUsuario(std::function<void()> tratador);

private:
    TLGControleAcesso();
    bool RealizarLogin(QWidget* pai);
    bool ExibirLogin(QWidget* pai);
    void AtualizarPrincipal();
    void SubstituirSenhaAntiga(TContaUsuario& conta, const QString& senha);

    std::unique_ptr<TContaUsuario> m_usuarioLogado;
};
