// The login: the first account of an empty database, the login window's
// refusals, the logged user, and the old password digests.
#include "SuporteAcesso.h"

#include "ClsAplicacao.h"
#include "ClsGerenciadorFoco.h"
#include "ClsSenha.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoesAcesso.h"
#include "UntLGControlUtils.h"
#include "UntLGControleAcesso.h"
#include "UntUICadastroContasUsuarios.h"
#include "UntUICadastroSenha.h"
#include "UntUIControleAcesso.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Acesso;

namespace {
// Asks the window for its own focus widget, which works even when the window is not the active
// one; the result is empty when no child has the focus.
QString Foco(QWidget* janela)
{
    QWidget* foco = janela->focusWidget();
    return foco ? foco->objectName() : QString();
}

// Fills the account window of the first account and saves it, defining the
// password through the password dialog (answers are queued in the order the
// dialogs open).
void ResponderPrimeiraConta(const QString& login, const QString& senha)
{
    // The login is captured by value because the answer runs later, when the window opens, and the
    // caller's temporary string may be gone by then.
    Responder<TUICadastroContasUsuario>([login](TUICadastroContasUsuario* janela) {
        EXPECT_EQ(Controle<QComboBox>(janela, "CboPerfis")->currentText(), "ADMINISTRADOR");
        Digitar(janela, "EdtNome", "primeira pessoa");
        Digitar(janela, "EdtLogin", login);
        // This click opens the password dialog inside the account window's own answer, so the
        // second answer queued below runs before BtnSalvar is clicked here.
        Clicar(janela, "BtnDefinirSenha");
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    Responder<TUICadastroSenha>([senha](TUICadastroSenha* dialogo) {
        Digitar(dialogo, "EdtSenha", senha);
        Digitar(dialogo, "EdtConfirmarSenha", senha);
        Clicar(dialogo, "BtnSalvar");
        return dialogo->result();
    });
}
}

// TLGControleAcesso::Create() opens its windows itself and returns only when the login is settled,
// so each test queues the answers first and then calls it, directly or through a helper. The
// checks on an open window therefore sit inside the queued answers, and those on the logged user,
// messages and log come after the call. Create() either leaves an instance with a logged user or
// throws LoginNaoRealizadoException.
class Login : public TesteAcesso {};

TEST_F(Login, SemContasCadastraAPrimeiraEEntra)
{
    Dialogos::EnfileirarResposta(QMessageBox::Ok);  // the warning about missing users
    ResponderPrimeiraConta("primeiro", "segredo");
    // Queued last, since the login window opens only after the first account is saved; registering
    // the account does not log it in.
    ResponderLogin("primeiro", "segredo");
    TLGControleAcesso* controle = TLGControleAcesso::Create();
    ASSERT_NE(controle, nullptr);
    ASSERT_NE(controle->UsuarioLogado(), nullptr);
    EXPECT_EQ(controle->UsuarioLogado()->Login(), "PRIMEIRO");
    EXPECT_EQ(controle->UsuarioLogado()->NomeUsuario(), "PRIMEIRA PESSOA");
    EXPECT_EQ(Mensagens(), QStringList({"Não existem usuários cadastrados. Cadastre um novo usuário para acessar o sistema."}));
    EXPECT_EQ(Janelas(), QStringList({"TUICadastroContasUsuario", "TUICadastroSenha", "TUIControleAcesso"}));
    // The account's line comes first, written before anybody was logged in.
    EXPECT_EQ(LinhasLog(), QStringList({"INCLUSÃO DA CONTA DE USUÁRIO DE NOME PRIMEIRA PESSOA E LOGIN PRIMEIRO.",
                                        "LOGIN EFETUADO PELO USUARIO PRIMEIRO."}));
    EXPECT_TRUE(controle->TemPermissao(EnModulos::ModuloFerramentas, "Contas de usuários"))
        << "the first account can manage the others";
    EXPECT_TRUE(TPermissaoAluno::Matricular());
}

TEST_F(Login, SemContasCancelarEncerra)
{
    Dialogos::EnfileirarResposta(QMessageBox::Ok);
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* janela) {
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    try {
        TLGControleAcesso::Create();
        FAIL() << "logged in without an account";
    } catch (const LoginNaoRealizadoException& e) {
        EXPECT_EQ(e.Mensagem(), U8("Não foi possível realizar o login."));
    }
    // The failed creation leaves no instance behind, so later code cannot find a control without a
    // user.
    EXPECT_EQ(TLGControleAcesso::Instancia(), nullptr);
    EXPECT_FALSE(Janelas().contains("TUIControleAcesso"));
    EXPECT_TRUE(LinhasLog().isEmpty());
}

TEST_F(Login, FalhaAoContarContasNaoAbreAPrimeiraConta)
{
    // A connection that reads nothing: the count fails, and failing is not 0.
    TDatabaseAccess::Destruir();
    TDatabaseAccess::Create();
    // The same exception as a cancelled login, but reached by another way: an error message
    // instead of the offer to register an account. Taking the failure for a count of 0 would let
    // anyone create a first account over existing ones.
    EXPECT_THROW(TLGControleAcesso::Create(), LoginNaoRealizadoException);
    EXPECT_FALSE(Janelas().contains("TUICadastroContasUsuario"));
    EXPECT_FALSE(Janelas().contains("TUIControleAcesso"));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(U8("Ocorreu um erro inesperado ao tentar verificar as contas de usuário.")))
        << Mensagens().first().toStdString();
}

TEST_F(Login, CadaRecusaComSuaMensagemESeuCampo)
{
    const int perfil = CodigoPerfil("ADMINISTRADOR");
    CriarConta("ANA", "CERTA", perfil);
    CriarConta("INATIVA", "CERTA", perfil, false);
    Responder<TUIControleAcesso>([](TUIControleAcesso* janela) {
        struct TCaso {
            const char* Login;
            const char* Senha;
            QString Mensagem;
            const char* Campo;
        };
        // The cases also fix the order of the checks: INATIVA with a wrong password is told only
        // that the password is invalid, and learns that the account is inactive only with the
        // right one.
        const TCaso casos[] = {
            {"", "CERTA", MensagemCampoObrigatorio("Login"), "EdtLogin"},
            {"ANA", "", MensagemCampoObrigatorio("Senha"), "EdtSenha"},
            {"NINGUEM", "CERTA", "Login inválido.", "EdtLogin"},
            {"ANA", "ERRADA", "Senha inválida.", "EdtSenha"},
            {"INATIVA", "ERRADA", "Senha inválida.", "EdtSenha"},
            {"INATIVA", "CERTA", "Esta conta está inativa e impossibilitada de acessar o sistema.", "EdtLogin"},
        };
        for (const TCaso& caso : casos) {
            // Clears the messages of the previous case, so that the list compared below holds
            // exactly one.
            Dialogos::LimparExibidos();
            Digitar(janela, "EdtLogin", caso.Login);
            Digitar(janela, "EdtSenha", caso.Senha);
            // Moves the focus away from both fields, so finding it on the expected one proves that
            // the refusal put it there and not the typing.
            Controle<QWidget>(janela, "BbtnOk")->setFocus();
            Clicar(janela, "BbtnOk");
            EXPECT_EQ(Mensagens(), QStringList({caso.Mensagem})) << caso.Login << "/" << caso.Senha;
            EXPECT_EQ(Foco(janela), caso.Campo) << caso.Login << "/" << caso.Senha;
            EXPECT_EQ(janela->result(), 0) << "the window stays open";
            // The instance already exists while the window is open, but its user stays null until
            // a login is accepted.
            EXPECT_EQ(TLGControleAcesso::Instancia()->UsuarioLogado(), nullptr) << "nobody logged in yet";
        }
        // Typed in lower case, sent in upper case.
        Digitar(janela, "EdtLogin", "ana");
        Digitar(janela, "EdtSenha", "certa");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtLogin")->text(), "ANA");
        Clicar(janela, "BbtnOk");
        return janela->result();
    });
    TLGControleAcesso* controle = TLGControleAcesso::Create();
    EXPECT_EQ(controle->UsuarioLogado()->Login(), "ANA");
    // Six refusals and one success leave a single line.
    EXPECT_EQ(LinhasLog(), QStringList({"LOGIN EFETUADO PELO USUARIO ANA."})) << "failed attempts write nothing";
}

TEST_F(Login, SoEscCancelaOLogin)
{
    CriarConta("ANA", "CERTA", CodigoPerfil("ADMINISTRADOR"));
    Responder<TUIControleAcesso>([](TUIControleAcesso* janela) {
        auto* senha = Controle<QLineEdit>(janela, "EdtSenha");
        EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
        // Alt alone and AltGr (Ctrl+Alt) typing "/", "?" and "°" keep the window.
        QTest::keyClick(janela, Qt::Key_Alt, Qt::AltModifier);
        // Ctrl and Alt together are how AltGr arrives, so the window must treat neither as a
        // command to close.
        QTest::keyClick(senha, Qt::Key_Slash, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(senha, Qt::Key_Question, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(janela->result(), 0);
        EXPECT_FALSE(Aplicacao::TerminoSolicitado());
        EXPECT_EQ(senha->text(), "/?") << "AltGr types its characters";
        // The apostrophe never gets in.
        senha->clear();
        // Three keys are sent and two characters stay: the apostrophe is dropped and the typing
        // goes on after it.
        QTest::keyClicks(senha, "A'B");
        EXPECT_EQ(senha->text(), "AB");
        // The only key here that closes the window; its result makes Create() throw.
        QTest::keyClick(senha, Qt::Key_Escape);
        return janela->result();
    });
    EXPECT_THROW(TLGControleAcesso::Create(), LoginNaoRealizadoException);
    EXPECT_FALSE(Aplicacao::TerminoSolicitado()) << "the caller ends the program, after saying why";
    EXPECT_EQ(TLGControleAcesso::Instancia(), nullptr);
}

TEST_F(Login, EnterNoLoginPassaASenhaEnterNaSenhaEntra)
{
    // As in the program, the focus manager turns Enter into Tab.
    TGerenciadorFoco foco;
    CriarConta("ANA", "CERTA", CodigoPerfil("ADMINISTRADOR"));
    Responder<TUIControleAcesso>([](TUIControleAcesso* janela) {
        janela->show();
        // QApplication::focusWidget() reports a widget only in the active window, so the window
        // has to be shown and activated, and the events processed, before the focus can be
        // checked.
        QApplication::setActiveWindow(janela);
        QApplication::processEvents();
        auto* login = Controle<QLineEdit>(janela, "EdtLogin");
        auto* senha = Controle<QLineEdit>(janela, "EdtSenha");
        EXPECT_EQ(QApplication::focusWidget(), login);
        QTest::keyClicks(login, "ana");
        QTest::keyClick(login, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), senha) << "Enter in the login moves on";
        // A wrong password: the warning, and the window waits on the password.
        QTest::keyClicks(senha, "errada");
        // Enter in the password has to submit as well as move on, so a wrong password already
        // brings its warning here without a click on the button.
        QTest::keyClick(senha, Qt::Key_Return);
        EXPECT_EQ(Mensagens(), QStringList({"Senha inválida."}));
        EXPECT_EQ(janela->result(), 0);
        // The refused text is still in the field; without clearing it, the next keys would be
        // added to it.
        senha->clear();
        QTest::keyClicks(senha, "certa");
        QTest::keyClick(senha, Qt::Key_Enter);  // the keypad's Enter as well
        EXPECT_EQ(janela->result(), int(QDialog::Accepted)) << "one Enter logs in";
        return janela->result();
    });
    TLGControleAcesso* controle = TLGControleAcesso::Create();
    ASSERT_NE(controle->UsuarioLogado(), nullptr);
    EXPECT_EQ(controle->UsuarioLogado()->Login(), "ANA");
}

TEST_F(Login, SegundaCriacaoNaoMudaNada)
{
    TLGControleAcesso* controle = LogarAdministrador();
    // Forgets the login window that LogarAdministrador opened, so any window listed below would
    // come from the second Create().
    Dialogos::LimparExibidos();
    EXPECT_EQ(TLGControleAcesso::Create(), controle);
    EXPECT_TRUE(Janelas().isEmpty());
    EXPECT_EQ(controle->UsuarioLogado()->Login(), "ADMIN");
}

TEST_F(Login, DigestoMD5AntigoEntraUmaVezESaiNaFormaNova)
{
    CriarConta("VELHO", "X", CodigoPerfil("ADMINISTRADOR"));
    // Overwrites the new digest with an MD5 one of the upper-case password, the form that
    // FormaAntiga recognises.
    GravarSenhaArmazenada("VELHO", ControlUtils::MD5Hex(U8("SENHAÇ")));
    ASSERT_TRUE(Senha::FormaAntiga(SenhaArmazenada("VELHO")));

    // The lower-case ç is raised to Ç before the digest is compared, so upper-casing must cover
    // letters outside ASCII or this login would fail.
    Logar("VELHO", "SENHAç");
    const QString nova = SenhaArmazenada("VELHO");
    EXPECT_TRUE(nova.startsWith("pbkdf2-sha256$")) << nova.toStdString();
    EXPECT_TRUE(Senha::Conferir("SENHAÇ", nova));
    // The logged user must hold the replaced digest too, not the one it was loaded with.
    EXPECT_EQ(TLGControleAcesso::Instancia()->UsuarioLogado()->Senha(), nova);

    // Needed for a second login, because Create() returns an existing instance without asking for
    // anything.
    TLGControleAcesso::Destruir();
    Logar("VELHO", "SENHAÇ");
    EXPECT_EQ(SenhaArmazenada("VELHO"), nova) << "replaced once";
}
