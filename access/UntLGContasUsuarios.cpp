/*
 * Decides who may change the stored user accounts, what a valid account is, and whether a change
 * would leave nobody able to administer the system. A save by an administrator passes the
 * permission check and then goes through Persistir, which validates, looks for a remaining
 * administrator, writes, logs and reloads the logged user, in that order. A change of one's own
 * password enters at Persistir directly. The logged user is not kept here but asked of the
 * TLGControleAcesso instance, so without an instance nobody counts as logged in.
 */
#include "UntLGContasUsuarios.h"

#include "ClsContasUsuariosDAO.h"
#include "ClsSenha.h"
#include "UntExcecoesAcesso.h"
#include "UntLGControleAcesso.h"
#include "UntLGPerfis.h"
#include "UntVelkorLog.h"

#include <utility>

namespace {
const QString kContasDeUsuarios = QStringLiteral("Contas de usuários");
const QString kSemAdministrador =
    QStringLiteral("pois o sistema ficaria sem nenhuma conta ativa que possa gerenciar as contas de usuário e os "
                   "perfis. Mantenha ao menos uma conta de administrador ativa.");

// The profile is a separate parameter, not read from the account, so that ExigirAdministrador can
// test a stored account against an edited profile that has not been written yet. An inactive
// account or one without a profile does not count.
bool Administra(const TContaUsuario& conta, const TPerfil* perfil)
{
    return conta.ContaAtiva() && perfil
           && TLGControleAcesso::Permissao(perfil->Acoes(), EnModulos::ModuloFerramentas, kContasDeUsuarios);
}
}

TLGContasUsuarios::TLGContasUsuarios() : m_dao(std::make_unique<TContasUsuariosDAO>()) {}

TLGContasUsuarios::~TLGContasUsuarios() = default;

bool TLGContasUsuarios::ExistemContas()
{
    return m_dao->ExistemContas();
}

std::unique_ptr<TListaContasUsuario> TLGContasUsuarios::ListarContasUsuario()
{
    // The second condition covers the first account's creation: nobody is logged in and the table
    // is empty, so there is nothing to hide.
    if (PodeGerenciarContas() || (!UsuarioLogado() && !m_dao->ExistemContas()))
        return m_dao->ListarContasUsuario();
    // Anyone else opens the accounts for his own password: the others'
    // logins and names are not his to read.
    auto lista = std::make_unique<TListaContasUsuario>();
    const TContaUsuario* usuario = UsuarioLogado();
    // An account without a positive code, or one no longer found in the database, gives an empty
    // list, not null.
    if (usuario && usuario->Codigo() > 0)
        if (std::unique_ptr<TContaUsuario> propria = m_dao->RecuperarContaUsuario(usuario->Codigo()))
            lista->Adiciona(std::move(propria));
    return lista;
}

std::unique_ptr<TContaUsuario> TLGContasUsuarios::RecuperarContaUsuario(int codigo)
{
    return m_dao->RecuperarContaUsuario(codigo);
}

std::unique_ptr<TContaUsuario> TLGContasUsuarios::RecuperarContaUsuarioPorLogin(const QString& login)
{
    return m_dao->RecuperarContaUsuarioPorLogin(login);
}

std::unique_ptr<TListaPerfis> TLGContasUsuarios::ListarPerfis()
{
    TLGPerfis perfis;
    return perfis.ListarPerfis();
}

const TContaUsuario* TLGContasUsuarios::UsuarioLogado()
{
    // Null both before the instance exists and while its login is still under way, so callers must
    // test the result.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    return controle ? controle->UsuarioLogado() : nullptr;
}

bool TLGContasUsuarios::PodeGerenciarContas()
{
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    return controle && controle->TemPermissao(EnModulos::ModuloFerramentas, kContasDeUsuarios);
}

void TLGContasUsuarios::VerificarPermissao()
{
    if (PodeGerenciarContas())
        return;
    // With nobody logged in, PodeGerenciarContas is false, so this exception is what lets the
    // first account be saved. It closes as soon as one account is stored.
    if (!UsuarioLogado() && !m_dao->ExistemContas())
        return;
    throw PermissaoNegadaException(
        QStringLiteral("Este usuário não possui permissão para gerenciar as contas de usuário e os perfis do sistema."));
}

bool TLGContasUsuarios::ConfirmarSenha(const QString& senha, const TContaUsuario& conta)
{
    return Senha::Conferir(senha, conta.Senha());
}

bool TLGContasUsuarios::ConfirmarSenhaUsuarioLogado(const QString& senha)
{
    const TContaUsuario* usuario = UsuarioLogado();
    return usuario && ConfirmarSenha(senha, *usuario);
}

// The first rule broken raises its exception and ends the check. The fields are tested in memory
// first, and the database is asked about a duplicate login once they have passed.
void TLGContasUsuarios::ValidarContaUsuario(const TContaUsuario& conta)
{
    if (conta.NomeUsuario().trimmed().isEmpty())
        throw NomeNaoPreenchidoException(QStringLiteral("O preenchimento do campo '%s' é obrigatório."));
    if (!conta.DataCadastro().Definida() || !conta.DataCadastro().ParaQDate().isValid())
        throw DataException(QStringLiteral("A %1 é inválida ou não foi informada.").arg(QStringLiteral("Data de cadastro")));
    if (conta.Login().trimmed().isEmpty())
        throw LoginNaoPreenchidoException(QStringLiteral("O preenchimento do campo '%s' é obrigatório."));
    // A password is demanded when the save is going to write one; an edit that leaves the password
    // alone passes without this test.
    if (conta.AlterarSenha() && conta.Senha().isEmpty())
        throw SenhaNaoDefinidaException(QStringLiteral("A senha não foi informada corretamente. Defina uma senha válida."));
    if (m_dao->LoginExistente(conta))
        throw ContaExistenteException(QStringLiteral("Já existe uma conta de usuário cadastrada com mesmo login no sistema."));
}

// Counts the administering accounts twice, as stored (antes) and as they would be after the change
// (depois). Example: account 1 administers and account 2 does not; deleting account 1 gives antes
// 1 and depois 0, so it is refused. Deleting account 2 gives 1 and 1 and passes.
void TLGContasUsuarios::ExigirAdministrador(const TMudancaContas& mudanca, const QString& mensagem)
{
    const std::unique_ptr<TListaContasUsuario> contas = m_dao->ListarContasUsuario();
    int antes = 0;
    // The account being saved is counted here from its edited state. Being outside the loop, this
    // also covers a new account, which has no stored row yet.
    int depois = mudanca.Conta && Administra(*mudanca.Conta, mudanca.Conta->Perfil()) ? 1 : 0;
    for (const TContaUsuario* conta : *contas) {
        const TPerfil* perfil = conta->Perfil();
        antes += Administra(*conta, perfil) ? 1 : 0;
        // The stored row of a deleted account no longer counts, and that of a saved account was
        // already counted above in its new state; without the skip it could be counted twice. Both
        // still count in antes.
        if (conta->Codigo() == mudanca.ContaExcluida || (mudanca.Conta && conta->Codigo() == mudanca.Conta->Codigo()))
            continue;
        // Each account that uses the edited profile is judged by the new permissions. If two
        // administrators share that profile and it loses the permission, antes is 2 and depois 0.
        if (mudanca.Perfil && perfil && perfil->Codigo() == mudanca.Perfil->Codigo())
            perfil = mudanca.Perfil;
        depois += Administra(*conta, perfil) ? 1 : 0;
    }
    // An empty list means the first account is being created, and it must administer. When
    // accounts exist but none administered before, antes is 0 and the change is let through.
    if (depois == 0 && (antes > 0 || contas->Quantidade() == 0))
        throw UltimoAdministradorException(mensagem + QLatin1Char(' ') + kSemAdministrador);
}

void TLGContasUsuarios::PersistirContaUsuario(EnAcao::Valores modo, TContaUsuario& conta)
{
    VerificarPermissao();
    Persistir(modo, conta);
}

void TLGContasUsuarios::Persistir(EnAcao::Valores modo, TContaUsuario& conta)
{
    // Both checks come before the write, since they raise exceptions and a refused change must
    // leave the database untouched.
    ValidarContaUsuario(conta);
    ExigirAdministrador({&conta, 0, nullptr}, QStringLiteral("Não é possível salvar esta conta de usuário,"));
    m_dao->PersistirContaUsuario(conta);
    // Written once: a later save without a new password keeps the digest.
    conta.SetAlterarSenha(false);
    if (modo == EnAcao::Inclusao)
        VelkorLog::Registra(QStringLiteral("INCLUSÃO DA CONTA DE USUÁRIO DE NOME %1 E LOGIN %2.")
                                .arg(conta.NomeUsuario(), conta.Login()));
    else if (modo == EnAcao::Alteracao)
        VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DA CONTA DE USUÁRIO DE NOME %1 E LOGIN %2.")
                                .arg(conta.NomeUsuario(), conta.Login()));
    // Someone who edits their own account gets the new name and permissions at once, without
    // logging in again.
    const TContaUsuario* usuario = UsuarioLogado();
    if (usuario && usuario->Codigo() == conta.Codigo())
        AtualizarUsuarioLogado();
}

void TLGContasUsuarios::ExcluirContaUsuario(const TContaUsuario& conta)
{
    VerificarPermissao();
    // The access control still holds the logged account and gives its code to the log lines, so
    // that account must not disappear while in use.
    const TContaUsuario* usuario = UsuarioLogado();
    if (usuario && usuario->Codigo() == conta.Codigo())
        throw ExclusaoContaUsuarioException(
            QStringLiteral("Não é possível excluir a conta de usuário pois ela está logada no sistema."));
    ExigirAdministrador({nullptr, conta.Codigo(), nullptr}, QStringLiteral("Não é possível excluir esta conta de usuário,"));
    m_dao->ExcluirContaUsuario(conta.Codigo());
    VelkorLog::Registra(QStringLiteral("EXCLUSÃO DA CONTA DE USUÁRIO DE NOME %1 E LOGIN %2.")
                            .arg(conta.NomeUsuario(), conta.Login()));
}

void TLGContasUsuarios::AtualizarUsuarioLogado()
{
    if (TLGControleAcesso* controle = TLGControleAcesso::Instancia())
        controle->AtualizarUsuarioLogado();
}

bool TLGContasUsuarios::AlterarSenhaUsuarioLogado(QWidget* pai)
{
    const TContaUsuario* usuario = UsuarioLogado();
    if (!usuario)
        return false;
    // A copy read afresh: the access control's own account is replaced by
    // the reload after the save, never edited in place.
    std::unique_ptr<TContaUsuario> conta = m_dao->RecuperarContaUsuario(usuario->Codigo());
    if (!conta)
        return false;
    // A confirmed dialog is not enough: the account must also be marked as having a new password,
    // otherwise there is nothing to save and the result is false.
    if (!DefinirSenha(EnAcao::Alteracao, *conta, pai) || !conta->AlterarSenha())
        return false;
    // One's own password needs no permission to manage accounts.
    Persistir(EnAcao::Alteracao, *conta);
    return true;
}
