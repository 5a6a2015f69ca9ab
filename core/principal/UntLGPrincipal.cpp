/*
 * Runs the program from start to end around a single instance. Create makes it and calls Iniciar,
 * which connects, checks the database version, loads the settings and either shows the main window
 * or asks the program to end. RealizarLogin hooks user changes to AplicarPermissoes, which enables
 * the menu actions. AbrirModulo closes the other modules before opening one, through the hosts in
 * RegistroModulos. Liberar destroys the instance, and its destructor closes modules, logs off and
 * releases settings, access control and connection in that order.
 */
#include "UntLGPrincipal.h"

#include "ClsAplicacao.h"
#include "ClsCredenciaisBanco.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsRegistroModulos.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControleAcesso.h"
#include "UntLGGerenciamentoContas.h"
#include "UntUIPrincipal.h"
#include "VelkorVersao.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <memory>
#include <utility>

#include "ClsTexto.h"

namespace {
// Freed by Liberar (the main window's closing), never at exit.
TLGPrincipal* g_instancia = nullptr;

// Wait cursor for the life of a scope, so it is taken back on early returns and exceptions too. Qt
// stacks override cursors, which lets these nest.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};
}

// Returns the existing instance if there is one. After a start-up that threw, the result is null,
// because Liberar has emptied the pointer; after one that merely stopped, it is a live object
// without a window.
TLGPrincipal* TLGPrincipal::Create()
{
    if (g_instancia)
        return g_instancia;
    // The pointer is set before Iniciar runs, so code called from it can already find Instancia().
    g_instancia = new TLGPrincipal();
    try {
        // A start-up that stops on the way has asked the program to end; the
        // object stays until the message loop, which ends at once, is left.
        g_instancia->Iniciar();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("iniciar o sistema"));
        Aplicacao::SolicitarTermino();
        Liberar();
    }
    return g_instancia;
}

TLGPrincipal* TLGPrincipal::Instancia()
{
    return g_instancia;
}

void TLGPrincipal::Liberar()
{
    // The instance is gone from view while its shutdown runs.
    std::unique_ptr<TLGPrincipal> principal(std::exchange(g_instancia, nullptr));
}

// Returns true just when the main window is shown. The other ways out have told the user why and
// asked the program to end.
bool TLGPrincipal::Iniciar()
{
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    TDatabaseAccess* conexao = TDatabaseAccess::Create();
    if (!conexao->Conectar(configuracoes.CaminhoBanco(), CredenciaisBanco::Usuario(), QStringLiteral("WIN1252"),
                           CredenciaisBanco::Senha())) {
        TMensagem::Erro(QStringLiteral("O banco de dados não está disponível ou o caminho está incorreto. Verifique as "
                                       "configurações do sistema."));
        configuracoes.SetConectado(false);
        configuracoes.ExibirConfiguracoes();
        TMensagem::Informacao(QStringLiteral("O sistema será finalizado para que as configurações sejam atualizadas."));
        EncerrarSemConexao();
        return false;
    }
    if (!VersaoBancoCompativel()) {
        TMensagem::Erro(QStringLiteral("A versão do sistema não é compatível com o esquema de banco de dados. Entre em "
                                       "contato com o suporte técnico."));
        Aplicacao::SolicitarTermino();
        return false;
    }
    configuracoes.SetConectado(true);
    configuracoes.CarregarConfiguracoesBanco();
    // Means something only after CarregarConfiguracoesBanco; an id below 1 is taken as the
    // required record missing.
    if (configuracoes.IdBanco() < 1) {
        TMensagem::Aviso(QStringLiteral("Não foi possível localizar dados necessários para a execução do sistema no "
                                        "banco de dados. Entre em contato com o suporte técnico."));
        Aplicacao::SolicitarTermino();
        return false;
    }
    // The window opens when name, state and city are all filled; a name of spaces counts as
    // missing. Otherwise the settings are shown and the program ends, so the new data is read at
    // the next start.
    if (!configuracoes.RazaoSocialEmitente().trimmed().isEmpty() && configuracoes.CodigoUFEmitente() != 0 &&
        configuracoes.CodigoMunicipioEmitente() != 0) {
        m_janela = new TUIPrincipal();
        m_janela->setAttribute(Qt::WA_DeleteOnClose);
        m_janela->show();
        return true;
    }
    TMensagem::Aviso(QStringLiteral("Os campos Nome, UF e Cidade do estabelecimento de ensino estão incorretos ou não "
                                    "estão preenchidos. Verifique as configurações do sistema."));
    try {
        // Its permission check logs the user in first.
        configuracoes.ExibirConfiguracoes();
    } catch (const Excecao& e) {
        // A refused login or permission must not end the program silently.
        TMensagem::Aviso(e.Mensagem());
    }
    TMensagem::Informacao(QStringLiteral("O sistema será finalizado para que as configurações sejam atualizadas."));
    EncerrarSemConexao();
    return false;
}

// Compares the newest row by ID with the program's version as exact text, so "1.2" and "1.2.0"
// would not match. A failed query, an empty table or a blank version all count as incompatible.
bool TLGPrincipal::VersaoBancoCompativel()
{
    TDataAccess dados;
    dados.CriaSQL(0);
    QString registrada;
    if (dados.ExecutaSQLSemErro(QStringLiteral("SELECT VERSAO FROM TABATUALIZACOES ORDER BY ID DESC"), 0) &&
        !dados.SQL(0)->Eof())
        registrada = dados.SQL(0)->Campo(QStringLiteral("VERSAO")).toString().trimmed();
    return !registrada.isEmpty() && registrada == QStringLiteral(VELKOR_VERSAO);
}

void TLGPrincipal::EncerrarSemConexao()
{
    // Errors while releasing are swallowed so that the request to end is still reached. The
    // destructor calls both Destruir again, so they have to bear a second call.
    try {
        TLGControleAcesso::Destruir();
        TDatabaseAccess::Destruir();
    } catch (...) {
    }
    Aplicacao::SolicitarTermino();
}

// Does nothing without access control or a logged user, as when the start-up stopped before login.
void TLGPrincipal::RegistrarLogoff()
{
    if (TLGControleAcesso* controle = TLGControleAcesso::Instancia())
        if (controle->UsuarioLogado())
            controle->RegistrarLogoff();
}

TLGPrincipal::~TLGPrincipal()
{
    // The modules go first: their logic objects use the connection.
    for (quint8 codigo : OrdemFechamento())
        if (THospedeModulo* hospede = RegistroModulos::Hospede(codigo))
            hospede->Fechar(0);
    ControlUtils::ApagarArquivos(QStringLiteral("*.jpg"), CaminhoTemp());
    // Logging off needs the access control object, so it must precede its Destruir; the connection
    // goes last of the services.
    RegistrarLogoff();
    TLGConfiguracoes::Liberar();
    TLGControleAcesso::Destruir();
    TDatabaseAccess::Destruir();
    Aplicacao::SolicitarTermino();
}

// Closing order, used at shutdown and before opening a module. A code missing here is closed by
// neither, so a new module that must be closed has to be added.
const QList<quint8>& TLGPrincipal::OrdemFechamento()
{
    static const QList<quint8> ordem = {3,  2,  4,  7,  10, 1,  21, 22, 23, 24, 25, 26, 27,
                                        28, 29, 35, 36, 37, 38, 39, 42, 47};
    return ordem;
}

// Hosts learn which module is coming, so those that share a logic object can tell whether it is
// still needed. Opening 4 calls Fechar(4) on 3, 2, 7 and so on, skipping 4 itself.
void TLGPrincipal::FecharOutrosModulos(quint8 codigo)
{
    for (quint8 outro : OrdemFechamento())
        if (outro != codigo)
            if (THospedeModulo* hospede = RegistroModulos::Hospede(outro))
                hospede->Fechar(codigo);
}

void TLGPrincipal::AbrirModulo(quint8 codigo)
{
    Ampulheta ampulheta;
    // Comes before the lookup, so the other modules are closed even when `codigo` has no host.
    FecharOutrosModulos(codigo);
    THospedeModulo* hospede = RegistroModulos::Hospede(codigo);
    if (!hospede)
        return;
    try {
        hospede->Abrir();
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("abrir o módulo"));
    }
}

void TLGPrincipal::RealizarLogin()
{
    // The callback is set before Create, so a user change during it is already handled. It asks
    // for Instancia() instead of capturing `this`, and so does nothing once the instance is gone.
    TLGControleAcesso::SetAoAtualizarUsuario([] {
        if (TLGPrincipal* principal = TLGPrincipal::Instancia()) {
            principal->AplicarPermissoes();
            if (principal->m_janela)
                principal->m_janela->AtualizarStatus(principal->NomeUsuarioLogado());
        }
    });
    TLGControleAcesso::Create(m_janela);
}

void TLGPrincipal::AplicarPermissoes()
{
    TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    if (!m_janela)
        return;
    for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
        QAction* acao = m_janela->Acao(QString::fromLatin1(a.Nome));
        if (a.Codigo == 0 || a.Codigo == 11) {
            acao->setEnabled(true);  // the account logic checks its own permission
            continue;
        }
        const auto modulo = EnModulos::Valores(a.Codigo);
        // Needs a registered host, an access control object and the user's permission. The test
        // stops at the first one missing, so a null `controle` disables the action and is not
        // dereferenced.
        acao->setEnabled(RegistroModulos::Registrado(quint8(a.Codigo)) && controle &&
                         controle->PermiteEntradaMenu(modulo));
    }
}

QString TLGPrincipal::NomeUsuarioLogado() const
{
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    return controle && controle->UsuarioLogado() ? controle->UsuarioLogado()->NomeUsuario() : QString();
}

// `senha` is written only when the user confirms; on cancel it keeps its value. A confirmed empty
// answer still returns true.
bool TLGPrincipal::PedirSenhaAtual(QWidget* pai, QString& senha)
{
    QInputDialog pergunta(pai);
    pergunta.setObjectName(QStringLiteral("DlgConfirmacaoSenha"));
    pergunta.setWindowTitle(QStringLiteral("Confirmação de senha"));
    pergunta.setLabelText(QStringLiteral("Digite a senha atual"));
    pergunta.setTextEchoMode(QLineEdit::Password);
    pergunta.setTextValue(QString());
    if (Dialogos::Executar(&pergunta) != QDialog::Accepted)
        return false;
    // Uppercased before it is returned, so "abc" and "ABC" give the same result.
    senha = Texto::MaiusculaWin1252(pergunta.textValue());
    return true;
}

bool TLGPrincipal::SenhaAtualConfere(const QString& senha)
{
    return TLGGerenciamentoContas::ConfirmarSenhaUsuarioLogado(senha);
}

void TLGPrincipal::RedefinirSenha()
{
    TLGGerenciamentoContas::AlterarSenhaUsuarioLogado(m_janela);
}
