/*
 * Logs a user in, holds that account in a single instance and answers permission questions from
 * its profile. Create builds the instance and runs the login, leading through the creation of a
 * first account when the database has none; the login window's check ends in Autenticar, which
 * sets the logged user. The permission methods pass that account's list of entries to static rules
 * that also work on any other list. A reload swaps the held account and then calls the handler
 * registered by the main window, so earlier pointers from UsuarioLogado must not be kept across
 * it.
 */
#include "UntLGControleAcesso.h"

#include "ClsContasUsuariosDAO.h"
#include "ClsMensagem.h"
#include "ClsSenha.h"
#include "ClsTexto.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"
#include "UntVelkorLog.h"


namespace {
std::unique_ptr<TLGControleAcesso> g_instancia;
// Kept outside the instance, so the handler can be registered before the login and outlives
// Destruir.
std::function<void()> g_aoAtualizarUsuario;
}

TLGControleAcesso::TLGControleAcesso()
{
    // Every action-log line carries the code of whoever is logged in here.
    VelkorLog::SetFonteUsuario([this] { return UsuarioLogado() ? UsuarioLogado()->Codigo() : 0; });
}

TLGControleAcesso::~TLGControleAcesso()
{
    // The function given to the log captures this object, so it has to be withdrawn before the
    // object is gone.
    VelkorLog::SetFonteUsuario({});
}

TLGControleAcesso* TLGControleAcesso::Instancia()
{
    return g_instancia.get();
}

void TLGControleAcesso::Destruir()
{
    g_instancia.reset();
}

TLGControleAcesso* TLGControleAcesso::Create(QWidget* pai)
{
    if (g_instancia)
        return g_instancia.get();
    // The instance is stored before the login because RealizarLogin puts the account into it. Both
    // failure paths drop it again, so a later Create starts a new login and does not return an
    // instance without a user.
    g_instancia.reset(new TLGControleAcesso());
    bool sucesso = false;
    try {
        sucesso = g_instancia->RealizarLogin(pai);
    } catch (...) {
        g_instancia.reset();
        throw;
    }
    if (!sucesso) {
        g_instancia.reset();
        throw LoginNaoRealizadoException(QStringLiteral("Não foi possível realizar o login."));
    }
    return g_instancia.get();
}

void TLGControleAcesso::SetAoAtualizarUsuario(std::function<void()> tratador)
{
    g_aoAtualizarUsuario = std::move(tratador);
}

bool TLGControleAcesso::RealizarLogin(QWidget* pai)
{
    TLGContasUsuarios contas;
    // The first-account path opens only on a count read successfully as 0.
    bool existem = false;
    try {
        existem = contas.ExistemContas();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("verificar as contas de usuário"));
        return false;
    }
    if (!existem) {
        TMensagem::Aviso(QStringLiteral("Não existem usuários cadastrados. Cadastre um novo usuário para acessar o sistema."));
        try {
            // The window's result is ignored: the new count decides, because what matters is that
            // an account was really stored.
            contas.EditarContaUsuario(EnAcao::Inclusao, nullptr, pai);
            existem = contas.ExistemContas();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("verificar as contas de usuário"));
            return false;
        }
        if (!existem)
            return false;
    }
    if (!ExibirLogin(pai))
        return false;
    // Written after the account is set, so the line carries this user's code and not 0.
    VelkorLog::Registra(QStringLiteral("LOGIN EFETUADO PELO USUARIO %1.").arg(m_usuarioLogado->Login()));
    return true;
}

void TLGControleAcesso::Autenticar(const QString& login, const QString& senha)
{
    if (login.isEmpty())
        throw LoginNaoPreenchidoException(MensagemCampoObrigatorio(QStringLiteral("Login")));
    if (senha.isEmpty())
        throw SenhaNaoDefinidaException(MensagemCampoObrigatorio(QStringLiteral("Senha")));
    TContasUsuariosDAO dao;
    std::unique_ptr<TContaUsuario> conta = dao.RecuperarContaUsuarioPorLogin(login);
    if (!conta) {
        Senha::ConferirSemConta(senha);
        throw ContaUsuarioInvalidaException(QStringLiteral("Login inválido."));
    }
    // The password is tested before the active flag, so the inactive state is told just to someone
    // who knows the password.
    if (!Senha::Conferir(senha, conta->Senha()))
        throw SenhaInvalidaException(QStringLiteral("Senha inválida."));
    if (!conta->ContaAtiva())
        throw ContaUsuarioInativaException(QStringLiteral("Esta conta está inativa e impossibilitada de acessar o sistema."));
    // This is the moment when the plain password is known to be right, which is needed to derive
    // the new digest from it.
    if (Senha::FormaAntiga(conta->Senha()))
        SubstituirSenhaAntiga(*conta, senha);
    // Reached after all the checks; a refused attempt leaves m_usuarioLogado as it was.
    m_usuarioLogado = std::move(conta);
}

void TLGControleAcesso::SubstituirSenhaAntiga(TContaUsuario& conta, const QString& senha)
{
    // Generated once and used for both the database and the account in memory: each call draws a
    // fresh salt, so two calls would give different digests. Memory is changed after the write, so
    // a failed write leaves the old digest in both.
    const QString nova = Senha::Gerar(senha);
    try {
        TContasUsuariosDAO dao;
        dao.AtualizarSenha(conta.Codigo(), nova);
        conta.SetSenha(nova);
    } catch (const std::exception&) {
        // The old digest stays and is replaced at a later login; the login
        // itself is sound.
    }
}

void TLGControleAcesso::AtualizarUsuarioLogado()
{
    if (!m_usuarioLogado)
        return;
    try {
        TContasUsuariosDAO dao;
        // An account no longer found gives null and the held one stays, so a logged user does not
        // turn into none here.
        if (auto conta = dao.RecuperarContaUsuario(m_usuarioLogado->Codigo()))
            m_usuarioLogado = std::move(conta);
    } catch (const std::exception&) {
        // Keeps the account held; the next reload tries again.
    }
    // The handler runs even when the reading failed, and then works with the account still held.
    AtualizarPrincipal();
}

void TLGControleAcesso::AtualizarPrincipal()
{
    if (g_aoAtualizarUsuario)
        g_aoAtualizarUsuario();
}

void TLGControleAcesso::RegistrarLogoff()
{
    if (!m_usuarioLogado)
        return;
    VelkorLog::Registra(QStringLiteral("LOGOFF EFETUADO PELO USUARIO ") + Texto::MaiusculaWin1252(m_usuarioLogado->Login()));
}

// The search stops at the first entry with the module's key, even when that entry denies; a later
// permitted one with the same key is not looked at.
bool TLGControleAcesso::AcessoModulo(const TAcoesPerfil* acoes, EnModulos::Valores modulo)
{
    if (!acoes)
        return false;
    const QString chave = Texto::MaiusculaAZ(EnModulos::ToStr(modulo));
    // Without this test an empty key would match an entry whose own key is empty.
    if (chave.isEmpty())
        return false;
    for (const TAcaoPerfil* acao : *acoes)
        if (Texto::MaiusculaAZ(acao->IdAcao()) == chave)
            return acao->Permitido();
    return false;
}

// Unlike AcessoModulo, this goes on past entries that are denied or have another text. With the
// same key and text first denied and then permitted, the answer here is true. The text is compared
// exactly, letter case included.
bool TLGControleAcesso::Permissao(const TAcoesPerfil* acoes, EnModulos::Valores modulo, const QString& texto)
{
    if (!acoes)
        return false;
    const QString chave = Texto::MaiusculaAZ(EnModulos::ToStr(modulo));
    if (chave.isEmpty())
        return false;
    for (const TAcaoPerfil* acao : *acoes)
        if (acao->Permitido() && acao->Descricao() == texto && Texto::MaiusculaAZ(acao->IdAcao()) == chave)
            return true;
    return false;
}

namespace {
// Turns a missing account or profile into null, which the rules answer with no permission.
const TAcoesPerfil* AcoesDe(const TContaUsuario* conta)
{
    return conta && conta->Perfil() ? conta->Perfil()->Acoes() : nullptr;
}
}

bool TLGControleAcesso::TemAcessoModulo(EnModulos::Valores modulo) const
{
    return AcessoModulo(AcoesDe(m_usuarioLogado.get()), modulo);
}

bool TLGControleAcesso::TemPermissao(EnModulos::Valores modulo, const QString& acao) const
{
    return Permissao(AcoesDe(m_usuarioLogado.get()), modulo, acao);
}

bool TLGControleAcesso::PermiteEntradaMenu(EnModulos::Valores modulo) const
{
    return EntradaMenu(AcoesDe(m_usuarioLogado.get()), modulo);
}

bool TLGControleAcesso::EntradaMenu(const TAcoesPerfil* acoes, EnModulos::Valores modulo)
{
    using namespace EnModulos;
    // A grouped entry needs two things: access to the group's module, and a permitted entry under
    // the group's key whose text is the name of the module itself. For ModuloConfiguracoes the key
    // is that of ModuloFerramentas and the text is ToStr(ModuloConfiguracoes).
    const auto pelaEntrada = [&](Valores grupo) {
        return AcessoModulo(acoes, grupo) && Permissao(acoes, grupo, ToStr(modulo));
    };
    // These ranges rest on the order of the enumerators: a module inserted between two limits
    // joins that group without any change here.
    if (modulo >= ModuloDesempenhoAlunos && modulo <= ModuloRendimentoAlunos)
        return pelaEntrada(ModuloGraficos);
    if (modulo >= ModuloNotasTurma && modulo <= ModuloSituacaoEscolarAlunos)
        return pelaEntrada(ModuloRelatorios);
    if (modulo >= ModuloCensoInicial && modulo <= ModuloImportacaoCenso)
        return pelaEntrada(ModuloCensoEscolar);
    if (modulo == ModuloConfiguracoes || modulo == ModuloLogAcoes)
        return pelaEntrada(ModuloFerramentas);
    // The accounts window checks its own permission; "Sobre" and the release
    // notes are for everyone.
    if (modulo == ModuloUsuarios || modulo == ModuloSobre || modulo == ModuloNotasVersao)
        return true;
    // Modules outside the groups depend on their own key alone.
    return AcessoModulo(acoes, modulo);
}
