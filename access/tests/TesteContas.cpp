// Accounts: the accounts window, the account window, the password dialog and
// the permission the logic itself checks.
#include "SuporteAcesso.h"

#include "ClsContasUsuariosDAO.h"
#include "ClsGerenciadorFoco.h"
#include "ClsPerfisDAO.h"
#include "ClsSenha.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"
#include "UntLGControleAcesso.h"
#include "UntLGGerenciamentoContas.h"
#include "UntLGPerfis.h"
#include "UntUICadastroContasUsuarios.h"
#include "UntUICadastroSenha.h"
#include "UntUIGerenciamentoContas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Acesso;

namespace {
// Asks the window for its own focus widget, not the application, so the answer does not depend on
// the window being active. With no focus it gives an empty string, which simply fails a comparison
// with a field name.
QString CampoComFoco(QWidget* janela)
{
    QWidget* foco = janela->focusWidget();
    return foco ? foco->objectName() : QString();
}

// Makes the row whose first column is exactly this login the current one. A missing or repeated
// login fails the assertion, but that only leaves this helper: the calling test goes on with the
// selection it had.
void Selecionar(TUIGerenciamentoContas& janela, const QString& login)
{
    auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");
    const auto linhas = lista->findItems(login, Qt::MatchExactly, 0);
    ASSERT_EQ(linhas.size(), 1) << login.toStdString();
    lista->setCurrentItem(linhas.first());
}

void EscolherPerfil(QWidget* janela, const QString& nome)
{
    auto* combo = Controle<QComboBox>(janela, "CboPerfis");
    const int indice = combo->findText(nome);
    ASSERT_GE(indice, 0) << nome.toStdString();
    combo->setCurrentIndex(indice);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand to run whatever listens to it.
    emit combo->activated(indice);
}

// Answers the current-password prompt with the text (null: cancels it).
void ResponderSenhaAtual(const char* texto)
{
    if (!texto) {
        Dialogos::EnfileirarResposta(QDialog::Rejected);
        return;
    }
    const QString digitado = QString::fromUtf8(texto);
    Responder<QInputDialog>([digitado](QInputDialog* prompt) {
        EXPECT_EQ(prompt->windowTitle(), U8("Confirmação de senha"));
        EXPECT_EQ(prompt->labelText(), "Digite a senha atual");
        auto* campo = prompt->findChild<QLineEdit*>();
        EXPECT_EQ(campo->echoMode(), QLineEdit::Password) << "masked from the start";
        campo->setText(digitado);
        // No button is clicked in this prompt: the returned value is the answer, while the helpers
        // that click a button return the window's own result.
        return int(QDialog::Accepted);
    });
}

// Types the same text in both fields, so the confirmation matches. The dialog's own result is
// returned, so a save that it refused does not pass for an accepted one.
void ResponderNovaSenha(const QString& senha)
{
    Responder<TUICadastroSenha>([senha](TUICadastroSenha* dialogo) {
        Digitar(dialogo, "EdtSenha", senha);
        Digitar(dialogo, "EdtConfirmarSenha", senha);
        Clicar(dialogo, "BtnSalvar");
        return dialogo->result();
    });
}
}

// Nobody is logged in when a test starts; one that needs a user logs in by itself, after making
// the accounts it wants.
class Contas : public TesteAcesso {};

// A profile that permits only "Alunos" is tried at three levels: the window's buttons, their
// shortcuts, and direct calls to the logic classes. Only viewing an account may work.
TEST_F(Contas, SemPermissaoSoVisualiza)
{
    CriarConta("ADMIN", "SENHA", CodigoPerfil("ADMINISTRADOR"));
    CriarConta("LEITOR", "SENHA", CriarPerfil("CONSULTA", {{"Alunos", "Alunos"}}));
    Logar("LEITOR", "SENHA");
    // Counted after the login, so that anything the login writes in the log stays out of the
    // comparison at the end.
    const int linhasAntes = LinhasLog().size();

    TUIGerenciamentoContas janela;
    for (const char* botao : {"BtnIncluir", "BtnAlterar", "BtnExcluir", "BtnGerenciarPerfis"})
        EXPECT_FALSE(Controle<QAbstractButton>(&janela, botao)->isEnabled()) << botao;
    EXPECT_TRUE(Controle<QAbstractButton>(&janela, "BtnVisualizar")->isEnabled());

    // A row is selected first, so that a missing selection cannot be the reason why the shortcuts
    // do nothing.
    Selecionar(janela, "LEITOR");
    auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");
    Dialogos::LimparExibidos();
    QTest::keyClick(lista, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(lista, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_TRUE(Janelas().isEmpty()) << "the shortcuts of disabled buttons do nothing";
    EXPECT_TRUE(Mensagens().isEmpty());

    // Viewing opens the same account window, read-only. isHidden tells that the button itself was
    // hidden; isVisible would also be false just because the window is not on screen.
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* conta) {
        EXPECT_TRUE(Controle<QPushButton>(conta, "BtnSalvar")->isHidden());
        EXPECT_EQ(Controle<QPushButton>(conta, "BtnCancelar")->text(), "&Fechar");
        EXPECT_FALSE(Controle<QWidget>(conta, "TabInformacoes")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(conta, "EdtLogin")->text(), "LEITOR");
        return int(QDialog::Rejected);
    });
    QTest::keyClick(lista, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Janelas(), QStringList({"TUICadastroContasUsuario"}));

    // The logic refuses on its own, whatever window asks.
    TLGContasUsuarios contas;
    auto admin = contas.RecuperarContaUsuarioPorLogin("ADMIN");
    // Changed only in this object. Reading the account again at the end of the test shows that the
    // new name never reached the table.
    admin->SetNomeUsuario("OUTRO NOME");
    EXPECT_THROW(contas.PersistirContaUsuario(EnAcao::Alteracao, *admin), PermissaoNegadaException);
    EXPECT_THROW(contas.ExcluirContaUsuario(*admin), PermissaoNegadaException);
    TPerfil perfil;
    perfil.SetNome("NOVO");
    EXPECT_THROW(TLGPerfis().PersistirPerfil(perfil), PermissaoNegadaException);
    EXPECT_EQ(LinhasLog().size(), linhasAntes);
    EXPECT_EQ(contas.RecuperarContaUsuarioPorLogin("ADMIN")->NomeUsuario(), U8("USUÁRIO ADMIN"));
}

// Without the permission the window is there to change one's own password:
// it lists one's own account only, never the others' logins and names.
TEST_F(Contas, SemPermissaoSoAPropriaContaNaLista)
{
    CriarConta("ADMIN", "SENHA", CodigoPerfil("ADMINISTRADOR"));
    const int consulta = CriarPerfil("CONSULTA", {{"Alunos", "Alunos"}});
    CriarConta("LEITOR", "SENHA", consulta, true, "LEITOR DA SECRETARIA");
    CriarConta("BIA", "SENHA", consulta);
    // Turns each row into one text from its first three columns, login, profile and name, such as
    // "LEITOR/CONSULTA/LEITOR DA SECRETARIA", so one comparison covers both the number of rows and
    // their content.
    const auto linhas = [](TUIGerenciamentoContas& janela) {
        auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            textos << QStringList{lista->topLevelItem(i)->text(0), lista->topLevelItem(i)->text(1),
                                  lista->topLevelItem(i)->text(2)}
                          .join('/');
        return textos;
    };
    Logar("LEITOR", "SENHA");
    {
        // The inner block closes this window before the control it was opened under is destroyed.
        TUIGerenciamentoContas janela;
        EXPECT_EQ(linhas(janela), QStringList{"LEITOR/CONSULTA/LEITOR DA SECRETARIA"});
    }
    TLGControleAcesso::Destruir();
    Logar("ADMIN", "SENHA");
    TUIGerenciamentoContas janela;
    // The three are ADMIN, LEITOR and BIA.
    EXPECT_EQ(linhas(janela).size(), 3) << "who manages the accounts sees them all";
}

TEST_F(Contas, IncluirPelaJanelaDeContasEEntrarComANovaConta)
{
    LogarAdministrador();
    TUIGerenciamentoContas janela;
    // Answers are taken in the order the dialogs open. The account window takes this one, and its
    // "BtnDefinirSenha" then opens the password dialog, which takes the one queued below.
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* conta) {
        Digitar(conta, "EdtNome", "beatriz souza");
        Digitar(conta, "EdtLogin", "bia");
        EXPECT_FALSE(Controle<QLineEdit>(conta, "MskDataCadastro")->text().trimmed().isEmpty());
        Clicar(conta, "BtnDefinirSenha");
        Clicar(conta, "BtnSalvar");
        return conta->result();
    });
    ResponderNovaSenha("flor");
    // The shortcut opens the account window, and its queued answer is played before this call
    // returns, so both answers have to be in the queue by now.
    QTest::keyClick(Controle<QTreeWidget>(&janela, "LstContasUsuario"), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Controle<QTreeWidget>(&janela, "LstContasUsuario")->topLevelItemCount(), 2);
    EXPECT_EQ(LinhasLog().last(), U8("INCLUSÃO DA CONTA DE USUÁRIO DE NOME BEATRIZ SOUZA E LOGIN BIA."));

    TLGControleAcesso::Destruir();
    // Login and password were typed in lower case in the windows and are given here in capitals:
    // entering with them shows that both were stored in upper case.
    Logar("BIA", "FLOR");
    // No profile was chosen in the account window, so this is the one a new account gets when the
    // choice is left alone.
    EXPECT_EQ(TLGControleAcesso::Instancia()->UsuarioLogado()->Perfil()->Nome(), "ADMINISTRADOR");
}

// A single account window goes through every refusal and is then saved. Each step repairs what the
// previous one complained about, so the next message can have only one cause, and the final count
// of two accounts, ADMIN and NOVO, shows that the refusals left nothing behind.
TEST_F(Contas, SalvamentoRecusadoOuFalhoMantemAJanelaESemLog)
{
    LogarAdministrador();
    const int temporario = CriarPerfil("TEMPORARIO");
    const int linhasAntes = LinhasLog().size();
    TLGContasUsuarios contas;
    Responder<TUICadastroContasUsuario>([temporario](TUICadastroContasUsuario* conta) {
        // Shown, as a user sees it: a refusal focuses only a visible field.
        conta->show();
        QApplication::processEvents();
        // Clears the record before clicking, so the one message compared is the one this click
        // caused. The field is optional: null skips the focus check.
        const auto salvar = [&](const QString& mensagem, const char* campo) {
            Dialogos::LimparExibidos();
            Clicar(conta, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList({mensagem}));
            if (campo) {
                EXPECT_EQ(CampoComFoco(conta), campo) << mensagem.toStdString();
            }
            EXPECT_EQ(conta->result(), 0) << "the window stays open";
        };
        // A name made only of blanks counts as not filled in.
        Digitar(conta, "EdtNome", "   ");
        Digitar(conta, "EdtLogin", "NOVO");
        salvar(MensagemCampoObrigatorio("Nome do usuário"), "EdtNome");
        Digitar(conta, "EdtNome", "NOVA PESSOA");
        Digitar(conta, "EdtLogin", "");
        salvar(MensagemCampoObrigatorio("Login"), "EdtLogin");
        Digitar(conta, "EdtLogin", "NOVO");
        salvar("A senha não foi informada corretamente. Defina uma senha válida.", "BtnDefinirSenha");
        // Answers are queued as the dialogs come: a message box takes the
        // next answer too.
        ResponderNovaSenha("X");
        Clicar(conta, "BtnDefinirSenha");
        // Name and password are valid by now, so the login already used by ADMIN is the only thing
        // left to refuse.
        Digitar(conta, "EdtLogin", "ADMIN");
        salvar("Já existe uma conta de usuário cadastrada com mesmo login no sistema.", "EdtLogin");

        // A profile removed meanwhile: the database refuses the save.
        Digitar(conta, "EdtLogin", "NOVO");
        EscolherPerfil(conta, "TEMPORARIO");
        TComandoSQL apagar(TDatabaseAccess::Instancia()->Database());
        apagar.SetSQL("DELETE FROM TABPERFIS WHERE CODIGO = :C");
        apagar.SetParametro("C", temporario);
        apagar.Executar();
        Dialogos::LimparExibidos();
        Clicar(conta, "BtnSalvar");
        EXPECT_EQ(Mensagens().size(), 1);
        // Only the beginning is compared, since what follows is the description of the error that
        // came up.
        EXPECT_TRUE(Mensagens().value(0).startsWith(U8("Ocorreu um erro inesperado ao tentar salvar a conta de usuário. "
                                                       "A operação não pôde ser realizada.\nDescrição do erro: ")))
            << Mensagens().value(0).toStdString();
        EXPECT_EQ(conta->result(), 0);

        // The window is still usable after the database error: with a profile that exists, the
        // name, login and password given earlier are saved without being typed again.
        EscolherPerfil(conta, "ADMINISTRADOR");
        Clicar(conta, "BtnSalvar");
        return conta->result();
    });
    // The answer queued above runs inside this call. An inclusion has no account to start from,
    // hence the null.
    EXPECT_EQ(contas.EditarContaUsuario(EnAcao::Inclusao, nullptr), int(QDialog::Accepted));
    EXPECT_EQ(LinhasLog().mid(linhasAntes),
              QStringList({"INCLUSÃO DA CONTA DE USUÁRIO DE NOME NOVA PESSOA E LOGIN NOVO."}))
        << "only the save that succeeded is logged";
    EXPECT_EQ(QuantidadeContas(), 2);
}

TEST_F(Contas, DefinirSenhaDeContaExistentePedeASenhaAtual)
{
    LogarAdministrador();
    CriarConta("BIA", "VELHA", CodigoPerfil("ADMINISTRADOR"));
    const QString antes = SenhaArmazenada("BIA");
    TLGContasUsuarios contas;
    auto bia = contas.RecuperarContaUsuarioPorLogin("BIA");

    // Three attempts in the same window: the prompt cancelled, a wrong password, then the right
    // one. Each answer is queued just before its click, because the wrong password also brings up
    // a message box between the prompts.
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* conta) {
        ResponderSenhaAtual(nullptr);
        Clicar(conta, "BtnDefinirSenha");
        // The record still holds the login and account windows, as nothing has cleared it yet, so
        // this looks for one name instead of comparing the whole list.
        EXPECT_FALSE(Janelas().contains("TUICadastroSenha")) << "a cancelled prompt ends it";
        Dialogos::LimparExibidos();
        ResponderSenhaAtual("errada");
        Clicar(conta, "BtnDefinirSenha");
        EXPECT_EQ(Mensagens(), QStringList({U8("A senha informada difere da senha atual.")}));
        // After a wrong password only the prompt was opened; the dialog for the new password never
        // came up.
        EXPECT_EQ(Janelas(), QStringList({"DlgConfirmacaoSenha"}));
        // Typed in lower case, upper-cased before the check.
        ResponderSenhaAtual("velha");
        ResponderNovaSenha("nova");
        Clicar(conta, "BtnDefinirSenha");
        Clicar(conta, "BtnSalvar");
        return conta->result();
    });
    EXPECT_EQ(contas.EditarContaUsuario(EnAcao::Alteracao, bia.get()), int(QDialog::Accepted));
    // A different digest shows that something was written; the login at the end, with "NOVA",
    // shows that it was the new password.
    EXPECT_NE(SenhaArmazenada("BIA"), antes);
    EXPECT_EQ(LinhasLog().last(), U8("ALTERAÇÃO DA CONTA DE USUÁRIO DE NOME USUÁRIO BIA E LOGIN BIA."));

    TLGControleAcesso::Destruir();
    Logar("BIA", "NOVA");
}

// Works on a bare account object that is never saved, so no user is logged in and no account
// exists in the table.
TEST_F(Contas, DialogoDeSenha)
{
    TLGContasUsuarios contas;
    TContaUsuario conta;
    Responder<TUICadastroSenha>([](TUICadastroSenha* dialogo) {
        // Shown, as a user sees it: a refusal focuses only a visible field.
        dialogo->show();
        QApplication::processEvents();
        struct TCaso {
            const char* Senha;
            const char* Confirmacao;
            QString Mensagem;
            const char* Campo;
        };
        // The order of the checks shows here. Two blanks against "ABC" is reported as a missing
        // password, not as a mismatch, so emptiness comes first. " ABC" against "ABC" is a
        // mismatch although the two are equal once trimmed, so the texts are compared as typed.
        const TCaso casos[] = {
            {"  ", "ABC", MensagemCampoObrigatorio("Senha"), "EdtSenha"},
            {"ABC", "", MensagemCampoObrigatorio("Confirmar senha"), "EdtConfirmarSenha"},
            {" ABC", "ABC", "Confirmação de senha inválida.", "EdtConfirmarSenha"},
            {"ABC", "ABD", "Confirmação de senha inválida.", "EdtConfirmarSenha"},
        };
        for (const TCaso& caso : casos) {
            Dialogos::LimparExibidos();
            Digitar(dialogo, "EdtSenha", caso.Senha);
            Digitar(dialogo, "EdtConfirmarSenha", caso.Confirmacao);
            Clicar(dialogo, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList({caso.Mensagem})) << caso.Senha << "/" << caso.Confirmacao;
            EXPECT_EQ(CampoComFoco(dialogo), caso.Campo);
            EXPECT_EQ(dialogo->result(), 0);
        }
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtConfirmarSenha")->echoMode(), QLineEdit::Password);
        // Blanks on both sides and lower case, the same in both fields: the comparison passes, and
        // what gets digested is "ABC".
        Digitar(dialogo, "EdtSenha", " abc ");
        Digitar(dialogo, "EdtConfirmarSenha", " abc ");
        Clicar(dialogo, "BtnSalvar");
        return dialogo->result();
    });
    EXPECT_TRUE(contas.DefinirSenha(EnAcao::Alteracao, conta));
    EXPECT_TRUE(conta.AlterarSenha());
    EXPECT_TRUE(Senha::Conferir("ABC", conta.Senha())) << "the digest of the text without its blanks";
    // The dialog is what removes the blanks; Conferir does not, and fails for the padded text.
    EXPECT_FALSE(Senha::Conferir(" ABC ", conta.Senha()));

    // Cancelled for a new account: no password, and the save says so.
    Dialogos::EnfileirarResposta(QDialog::Rejected);
    // The account still holds the password defined above. Cancelling under Inclusao empties it,
    // and that is what makes the validation below fail.
    EXPECT_FALSE(contas.DefinirSenha(EnAcao::Inclusao, conta));
    EXPECT_TRUE(conta.Senha().isEmpty());
    // Name, login and date are filled in so that the password is the only thing the validation can
    // object to.
    conta.SetNomeUsuario("X");
    conta.SetLogin("X");
    conta.SetDataCadastro(TData(2024, 1, 1));
    // A try block instead of EXPECT_THROW, because the message is checked too. FAIL is reached
    // only when nothing was thrown.
    try {
        contas.ValidarContaUsuario(conta);
        FAIL();
    } catch (const SenhaNaoDefinidaException& e) {
        EXPECT_EQ(e.Mensagem(), U8("A senha não foi informada corretamente. Defina uma senha válida."));
    }
}

// The password typed, Enter; the confirmation typed, Enter: the password is
// defined, as "Salvar" defines it.
TEST_F(Contas, EnterNaConfirmacaoDefineASenha)
{
    // As in the program, the focus manager turns Enter into Tab.
    TGerenciadorFoco foco;
    TLGContasUsuarios contas;
    TContaUsuario conta;
    Responder<TUICadastroSenha>([](TUICadastroSenha* dialogo) {
        dialogo->show();
        // QApplication::focusWidget gives a widget only while a window of the program is active,
        // and the keys must start in the field that has the focus. So the dialog is shown and
        // activated and its events are processed before the first check.
        QApplication::setActiveWindow(dialogo);
        QApplication::processEvents();
        auto* senha = Controle<QLineEdit>(dialogo, "EdtSenha");
        auto* confirmacao = Controle<QLineEdit>(dialogo, "EdtConfirmarSenha");
        EXPECT_EQ(QApplication::focusWidget(), senha);
        QTest::keyClicks(senha, "abc");
        QTest::keyClick(senha, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), confirmacao) << "Enter in the password moves on";
        QTest::keyClicks(confirmacao, "abc");
        // No button is clicked in this test: the second Enter alone has to close the dialog as
        // accepted, and its result is read only after that.
        QTest::keyClick(confirmacao, Qt::Key_Return);
        EXPECT_EQ(dialogo->result(), int(QDialog::Accepted)) << "Enter in the confirmation defines it";
        return dialogo->result();
    });
    EXPECT_TRUE(contas.DefinirSenha(EnAcao::Alteracao, conta));
    EXPECT_TRUE(Senha::Conferir("ABC", conta.Senha()));
}

TEST_F(Contas, ExcluirContas)
{
    LogarAdministrador();
    CriarConta("BIA", "X", CodigoPerfil("ADMINISTRADOR"), true, "BEATRIZ");
    // Opened after BIA is written, so the list starts with both accounts.
    TUIGerenciamentoContas janela;
    auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");

    Selecionar(janela, "ADMIN");
    // Confirming is not enough here: the question is answered with Yes, and the refusal follows
    // because ADMIN is the logged account. Both rows stay in the list.
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    Dialogos::LimparExibidos();
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(Mensagens(), QStringList({"Deseja excluir a conta selecionada?",
                                        "Não é possível excluir a conta de usuário pois ela está logada no sistema."}));
    EXPECT_EQ(lista->topLevelItemCount(), 2);

    // The row is selected again before each attempt, so the test does not rely on the list keeping
    // its current row after a deletion that did not happen.
    Selecionar(janela, "BIA");
    Dialogos::EnfileirarResposta(QMessageBox::No);
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(QuantidadeContas(), 2);
    EXPECT_EQ(Dialogos::Exibidos().last().Padrao, Dialogos::BotaoNao) << "a hurried Enter must not delete";

    Selecionar(janela, "BIA");
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(QuantidadeContas(), 1);
    EXPECT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(LinhasLog().last(), U8("EXCLUSÃO DA CONTA DE USUÁRIO DE NOME BEATRIZ E LOGIN BIA."));
}

// The profile lacks the permission to manage accounts, for which saving someone else's account is
// refused in SemPermissaoSoVisualiza. Changing one's own password goes through all the same, and
// it is logged as an alteration of the account.
TEST_F(Contas, UsuarioSemPermissaoTrocaAPropriaSenha)
{
    CriarConta("BIA", "VELHA", CriarPerfil("CONSULTA", {{"Alunos", "Alunos"}}));
    Logar("BIA", "VELHA");
    EXPECT_TRUE(TLGGerenciamentoContas::ConfirmarSenhaUsuarioLogado("VELHA"));
    EXPECT_FALSE(TLGGerenciamentoContas::ConfirmarSenhaUsuarioLogado("velha")) << "the caller upper-cases";

    ResponderNovaSenha("nova");
    EXPECT_TRUE(TLGGerenciamentoContas::AlterarSenhaUsuarioLogado());
    EXPECT_TRUE(TLGGerenciamentoContas::ConfirmarSenhaUsuarioLogado("NOVA")) << "the logged user was reloaded";
    EXPECT_EQ(LinhasLog().last(), U8("ALTERAÇÃO DA CONTA DE USUÁRIO DE NOME USUÁRIO BIA E LOGIN BIA."));

    // Cancelling changes nothing.
    Dialogos::EnfileirarResposta(QDialog::Rejected);
    // The login below still uses "NOVA", which shows that the cancelled dialog left the stored
    // password as it was.
    EXPECT_FALSE(TLGGerenciamentoContas::AlterarSenhaUsuarioLogado());

    TLGControleAcesso::Destruir();
    Logar("BIA", "NOVA");
}

TEST_F(Contas, MudarOProprioPerfilValeNaHora)
{
    TLGControleAcesso* controle = LogarAdministrador();
    // Another administrator keeps the accounts managed.
    CriarConta("BIA", "X", CodigoPerfil("ADMINISTRADOR"));
    CriarPerfil("RESTRITO", {{"Alunos", "Alunos"}});
    int reaplicacoes = 0;
    TLGControleAcesso::SetAoAtualizarUsuario([&] { ++reaplicacoes; });

    TUIGerenciamentoContas janela;
    Selecionar(janela, "ADMIN");
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* conta) {
        EXPECT_EQ(Controle<QComboBox>(conta, "CboPerfis")->currentText(), "ADMINISTRADOR");
        EscolherPerfil(conta, "RESTRITO");
        Clicar(conta, "BtnSalvar");
        return conta->result();
    });
    QTest::keyClick(Controle<QTreeWidget>(&janela, "LstContasUsuario"), Qt::Key_A, Qt::ControlModifier);
    // At least one call is required; the exact number of times the callback runs is not fixed
    // here.
    EXPECT_GE(reaplicacoes, 1) << "the main window re-applied its permissions";
    // This is the pointer obtained at login, and there was no second login: the same control now
    // answers with the new profile.
    EXPECT_EQ(controle->UsuarioLogado()->Perfil()->Nome(), "RESTRITO");
    // RESTRITO permits "Alunos" and nothing else, so one module stays open while the accounts
    // permission held until a moment ago is gone.
    EXPECT_TRUE(controle->TemAcessoModulo(EnModulos::ModuloAlunos));
    EXPECT_FALSE(controle->TemPermissao(EnModulos::ModuloFerramentas, "Contas de usuários"));
    EXPECT_EQ(LinhasLog().last(), U8("ALTERAÇÃO DA CONTA DE USUÁRIO DE NOME ADMINISTRADOR DO SISTEMA E LOGIN ADMIN."));
}

TEST_F(Contas, ListaEmOrdemDeLeitor)
{
    LogarAdministrador();
    const int perfil = CodigoPerfil("ADMINISTRADOR");
    // Created in an order that differs from the expected one, so a list left in order of creation
    // would fail.
    CriarConta("BIA", "X", perfil);
    CriarConta(U8("ÁLVARO"), "X", perfil);
    CriarConta("ANA", "X", perfil);
    TUIGerenciamentoContas janela;
    auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");
    QStringList logins;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        logins << lista->topLevelItem(i)->text(0);
    // By character codes "ÁLVARO" would come last.
    EXPECT_EQ(logins, QStringList({"ADMIN", U8("ÁLVARO"), "ANA", "BIA"}));
}

TEST_F(Contas, ColunasDaListaNaLarguraDoConteudo)
{
    LogarAdministrador();
    // The name is long on purpose, so that the name column needs more room than its header does.
    CriarConta("BIA", "X", CodigoPerfil("ADMINISTRADOR"), true,
               U8("BEATRIZ DE ALBUQUERQUE CAVALCANTI DE VASCONCELOS E SOUZA"));
    TUIGerenciamentoContas janela;
    janela.show();
    QApplication::processEvents();
    auto* lista = Controle<QTreeWidget>(&janela, "LstContasUsuario");
    // QTreeView declares sizeHintForColumn as protected, while it is public in QAbstractItemView,
    // so the call has to go through a pointer to the base class.
    const QAbstractItemView* vista = lista;  // what its rows and header need
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna) {
        // The wider of header and content is what counts: with a header of 60 and rows of 300, the
        // column must have at least 300.
        const int necessaria = qMax(lista->header()->sectionSizeHint(coluna), vista->sizeHintForColumn(coluna));
        EXPECT_GE(lista->columnWidth(coluna), necessaria) << lista->headerItem()->text(coluna).toStdString();
    }
}

namespace {
// The ending shared by the refusals to save an account, delete an account and save a profile; the
// tests put the beginning of each message before it.
const QString kSemAdministrador =
    U8("pois o sistema ficaria sem nenhuma conta ativa que possa gerenciar as contas de usuário e os perfis. "
       "Mantenha ao menos uma conta de administrador ativa.");

// Reads the profile name and the active flag from the tables as one text, such as "ADMINISTRADOR
// SIM". It goes past the logic classes, so it shows what is stored and not what some object in
// memory holds.
QString ContaGravada(const QString& login)
{
    return Valor(QStringLiteral("SELECT P.NOME || ' ' || C.CONTAATIVA FROM TABCONTASUSUARIOS C "
                                "JOIN TABPERFIS P ON P.CODIGO = C.CODIGOPERFIL WHERE C.LOGIN = :L"),
                 {{QStringLiteral("L"), login}})
        .toString();
}
}  // namespace

// Some active account can always manage the accounts and profiles: a save,
// a deletion or a profile's permissions that would leave none is refused,
// whoever asks, and nothing is written; with another such account, the same
// change goes through.
TEST_F(Contas, UltimaContaAtivaQueAdministraNaoSePerde)
{
    LogarAdministrador();
    const int restrito = CriarPerfil("RESTRITO", {{"Alunos", "Alunos"}});
    // A profile with another name that also permits managing accounts. It shows that the rule
    // looks at the permission and not at the name ADMINISTRADOR.
    const int gestor = CriarPerfil("GESTOR", {{"Ferramentas", "Ferramentas"}, {"Ferramentas", U8("Contas de usuários")}});
    // The code of ADMIN's row, which survives the clean-up between cases and is used to read the
    // account afresh in each one.
    const int admin = Valor("SELECT CODIGO FROM TABCONTASUSUARIOS WHERE LOGIN = 'ADMIN'").toInt();
    TLGContasUsuarios contas;
    const QString salvar = U8("Não é possível salvar esta conta de usuário, ") + kSemAdministrador;

    struct TCaso {
        const char* Nome;
        int Perfil;
        bool Ativa;
        const char* Outra;  // another active account and its profile (null: none)
        int PerfilOutra;
        bool Recusada;
    };
    // The first two cases have no other account. The next two add one that does not count, being
    // inactive or without the permission. In the last two the other account is active and may
    // manage, so the same change to ADMIN is accepted.
    const TCaso casos[] = {
        {"o último administrador muda de perfil", restrito, true, nullptr, 0, true},
        {"o último administrador se desativa", CodigoPerfil("ADMINISTRADOR"), false, nullptr, 0, true},
        {"com uma conta inativa de administrador", restrito, true, "INATIVA", -1, true},
        {"com uma conta restrita ativa", restrito, true, "LEITOR", restrito, true},
        {"com outro perfil que gerencia contas", restrito, true, "GESTORA", gestor, false},
        {"com outro administrador", restrito, true, "BIA", CodigoPerfil("ADMINISTRADOR"), false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Each case starts from ADMIN alone, active and with the full profile, whatever the case
        // before it saved.
        Executar("DELETE FROM TABCONTASUSUARIOS WHERE LOGIN <> 'ADMIN'");
        Executar("UPDATE TABCONTASUSUARIOS SET CONTAATIVA = 'SIM', CODIGOPERFIL = :P WHERE LOGIN = 'ADMIN'",
                 {{"P", CodigoPerfil("ADMINISTRADOR")}});
        // The row was changed directly in the table, so the logged user is reloaded. Otherwise,
        // after the GESTORA case saves ADMIN as RESTRITO, the control could keep that profile and
        // the BIA case would fail for lack of permission.
        TLGContasUsuarios::AtualizarUsuarioLogado();
        // A negative PerfilOutra does two things: the account gets the ADMINISTRADOR profile and
        // is made inactive. INATIVA with -1 is therefore an administrator that does not count,
        // while LEITOR with the code of RESTRITO is active but cannot manage accounts.
        if (caso.Outra)
            CriarConta(caso.Outra, "X", caso.PerfilOutra < 0 ? CodigoPerfil("ADMINISTRADOR") : caso.PerfilOutra,
                       caso.PerfilOutra >= 0);
        const int linhas = LinhasLog().size();

        auto conta = contas.RecuperarContaUsuario(admin);
        TPerfisDAO perfis;
        conta->SetPerfil(perfis.RecuperarPerfil(caso.Perfil));
        conta->SetContaAtiva(caso.Ativa);
        if (!caso.Recusada) {
            EXPECT_NO_THROW(contas.PersistirContaUsuario(EnAcao::Alteracao, *conta));
            // An accepted change must really reach the table: here ADMIN ends up as "RESTRITO
            // SIM".
            EXPECT_NE(ContaGravada("ADMIN"), U8("ADMINISTRADOR SIM"));
            continue;
        }
        try {
            contas.PersistirContaUsuario(EnAcao::Alteracao, *conta);
            // ADD_FAILURE does not leave the test, so the stored row and the remaining cases are
            // still checked.
            ADD_FAILURE() << "saved";
        } catch (const UltimoAdministradorException& e) {
            EXPECT_EQ(e.Mensagem(), salvar);
        }
        EXPECT_EQ(ContaGravada("ADMIN"), U8("ADMINISTRADOR SIM"));
        EXPECT_EQ(LinhasLog().size(), linhas) << "nothing logged";
    }

    // A deletion: the logged administrator made inactive at another
    // workstation, the other one cannot go.
    Executar("DELETE FROM TABCONTASUSUARIOS WHERE LOGIN <> 'ADMIN'");
    // The last case above left ADMIN with the RESTRITO profile, so the full one is given back and
    // the logged user reloaded before the deletion is tried.
    Executar("UPDATE TABCONTASUSUARIOS SET CODIGOPERFIL = :P WHERE LOGIN = 'ADMIN'",
             {{"P", CodigoPerfil("ADMINISTRADOR")}});
    TLGContasUsuarios::AtualizarUsuarioLogado();
    CriarConta("BIA", "X", CodigoPerfil("ADMINISTRADOR"));
    // Done after the reload, and the order matters: the control still holds ADMIN as an
    // administrator while the table has him inactive. The permission check passes, and the refusal
    // comes from BIA being the only active account that can manage the others.
    Executar("UPDATE TABCONTASUSUARIOS SET CONTAATIVA = 'NÃO' WHERE LOGIN = 'ADMIN'");
    auto bia = contas.RecuperarContaUsuarioPorLogin("BIA");
    try {
        contas.ExcluirContaUsuario(*bia);
        ADD_FAILURE() << "deleted";
    } catch (const UltimoAdministradorException& e) {
        EXPECT_EQ(e.Mensagem(), U8("Não é possível excluir esta conta de usuário, ") + kSemAdministrador);
    }
    EXPECT_EQ(QuantidadeContas(), 2);

    // A profile that strips its own accounts of the permission.
    Executar("UPDATE TABCONTASUSUARIOS SET CONTAATIVA = 'SIM'");
    TLGPerfis perfisLogica;
    auto lista = perfisLogica.ListarPerfis();
    TPerfil* administrador = lista->PorNome("ADMINISTRADOR");
    // Changed in the object only. ADMIN and BIA are both active and both use this profile, so
    // saving it would leave no account able to manage the others.
    administrador->Acoes()->ObterAcao("Ferramentas", U8("Contas de usuários"))->SetPermitido(false);
    try {
        perfisLogica.PersistirPerfil(*administrador);
        ADD_FAILURE() << "profile saved";
    } catch (const UltimoAdministradorException& e) {
        EXPECT_EQ(e.Mensagem(), U8("Não é possível salvar o perfil ADMINISTRADOR, ") + kSemAdministrador);
    }
    EXPECT_TRUE(TLGContasUsuarios::PodeGerenciarContas());
    // GESTORA is active under GESTOR, so the same object, with the permission still removed, can
    // now be saved.
    CriarConta("GESTORA", "X", gestor);
    EXPECT_NO_THROW(perfisLogica.PersistirPerfil(*administrador)) << "another profile manages them";
}

// No account yet: the first one must be able to manage the others.
TEST_F(Contas, PrimeiraContaPrecisaAdministrar)
{
    const int restrito = CriarPerfil("RESTRITO", {{"Alunos", "Alunos"}});
    TLGContasUsuarios contas;
    TPerfisDAO perfis;
    // The two refused cases come first and leave the table empty, so each following case is still
    // judged as the first account. The accepted one has to be last.
    const struct {
        int Perfil;
        bool Ativa;
        bool Aceita;
    } casos[] = {{restrito, true, false}, {CodigoPerfil("ADMINISTRADOR"), false, false},
                 {CodigoPerfil("ADMINISTRADOR"), true, true}};
    for (const auto& caso : casos) {
        // A new object for each case, so nothing from a refused save is carried into the next.
        TContaUsuario conta;
        conta.SetNomeUsuario("PRIMEIRA");
        conta.SetLogin("PRIMEIRA");
        conta.SetDataCadastro(TData(2026, 2, 1));
        conta.SetSenha(Senha::Gerar("X"));
        conta.SetAlterarSenha(true);
        conta.SetContaAtiva(caso.Ativa);
        conta.SetPerfil(perfis.RecuperarPerfil(caso.Perfil));
        if (caso.Aceita)
            EXPECT_NO_THROW(contas.PersistirContaUsuario(EnAcao::Inclusao, conta));
        else
            EXPECT_THROW(contas.PersistirContaUsuario(EnAcao::Inclusao, conta), UltimoAdministradorException);
        // Zero rows after a refusal: the account is turned down before anything remains in the
        // table.
        EXPECT_EQ(QuantidadeContas(), caso.Aceita ? 1 : 0);
    }
}

// Through the windows: the account window says why and stays open with what
// was chosen; the profile stays as stored.
TEST_F(Contas, JanelaDaContaRecusaDeixarOSistemaSemAdministrador)
{
    LogarAdministrador();
    CriarPerfil("RESTRITO", {{"Alunos", "Alunos"}});
    TUIGerenciamentoContas janela;
    Selecionar(janela, "ADMIN");
    // Every attempt clears the record of messages, so they are gathered here and compared after
    // the window has closed.
    QStringList vistas;
    Responder<TUICadastroContasUsuario>([&vistas](TUICadastroContasUsuario* conta) {
        conta->show();
        QApplication::processEvents();
        const auto salvar = [&] {
            Dialogos::LimparExibidos();
            Clicar(conta, "BtnSalvar");
            vistas << Mensagens();
            EXPECT_EQ(conta->result(), 0) << "the window stays open";
        };
        Controle<QCheckBox>(conta, "ChkContaAtiva")->setChecked(false);
        salvar();
        EXPECT_EQ(CampoComFoco(conta), "ChkContaAtiva");
        EXPECT_FALSE(Controle<QCheckBox>(conta, "ChkContaAtiva")->isChecked()) << "what was chosen stays";
        // Made active again, so that the second refusal can come only from the profile.
        Controle<QCheckBox>(conta, "ChkContaAtiva")->setChecked(true);
        EscolherPerfil(conta, "RESTRITO");
        salvar();
        // Neither attempt was saved, so after the cancel the stored row must still read
        // "ADMINISTRADOR SIM".
        Clicar(conta, "BtnCancelar");
        return conta->result();
    });
    QTest::keyClick(Controle<QTreeWidget>(&janela, "LstContasUsuario"), Qt::Key_A, Qt::ControlModifier);
    const QString texto = U8("Não é possível salvar esta conta de usuário, ") + kSemAdministrador;
    EXPECT_EQ(vistas, QStringList({texto, texto}));
    EXPECT_EQ(ContaGravada("ADMIN"), U8("ADMINISTRADOR SIM"));
    EXPECT_TRUE(TLGContasUsuarios::PodeGerenciarContas());

    // The accounts window's deletion, the logged account made inactive elsewhere.
    CriarConta("BIA", "X", CodigoPerfil("ADMINISTRADOR"));
    // Only the table changes; the control still takes ADMIN as an administrator, so the deletion
    // is allowed to start. BIA is not the logged account, so the refusal can come only from the
    // rule about the last active administrator.
    Executar("UPDATE TABCONTASUSUARIOS SET CONTAATIVA = 'NÃO' WHERE LOGIN = 'ADMIN'");
    // A second window, because the first one was filled before BIA existed.
    TUIGerenciamentoContas outra;
    Selecionar(outra, "BIA");
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    Dialogos::LimparExibidos();
    QTest::keyClick(Controle<QTreeWidget>(&outra, "LstContasUsuario"), Qt::Key_Delete);
    // The question is answered with Yes and the refusal comes after it, so the check is made once
    // the deletion is confirmed.
    EXPECT_EQ(Mensagens(), QStringList({"Deseja excluir a conta selecionada?",
                                        U8("Não é possível excluir esta conta de usuário, ") + kSemAdministrador}));
    EXPECT_EQ(QuantidadeContas(), 2);
}
