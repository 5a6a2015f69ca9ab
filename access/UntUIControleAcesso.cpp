/*
 * Asks for login and password and closes as accepted only when the access control raises nothing.
 * The OK button leads to Autenticar, whose exceptions become messages that leave the window open
 * with the focus on the field to correct. Cancel button and Esc meet in BtnCancelarClick.
 */
#include "UntUIControleAcesso.h"

#include "ClsAplicacao.h"
#include "ClsFiltroCampos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGControleAcesso.h"

#include "ui_UntUIControleAcesso.h"

// The customised flags leave a title bar without the usual close button. The controller is only
// borrowed and must outlive the window.
TUIControleAcesso::TUIControleAcesso(TLGControleAcesso* controle, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_controle(controle),
      m_ui(std::make_unique<Ui::TUIControleAcesso>())
{
    m_ui->setupUi(this);
    setWindowTitle(Aplicacao::Titulo());
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    // The maximum lengths are the form's.
    FiltroCampos::PrepararTexto(m_ui->EdtLogin, 0);
    FiltroCampos::PrepararTexto(m_ui->EdtSenha, 0);
    // Login and password typed, one Enter logs in.
    TGerenciadorFoco::SetEnterConfirma(m_ui->EdtSenha);
    connect(m_ui->BbtnOk, &QPushButton::clicked, this, &TUIControleAcesso::BbtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUIControleAcesso::BtnCancelarClick);
}

TUIControleAcesso::~TUIControleAcesso() = default;

// The base class handles the event first; the focus then goes to the login each time the window is
// shown.
void TUIControleAcesso::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FormActivate();
}

void TUIControleAcesso::FormActivate()
{
    m_ui->EdtLogin->setFocus();
}

void TUIControleAcesso::BbtnOkClick()
{
    try {
        m_controle->Autenticar(m_ui->EdtLogin->text(), m_ui->EdtSenha->text());
        // Skipped when Autenticar raises, so an accepted result means that the login succeeded.
        accept();
    } catch (const LoginNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtLogin->setFocus();
    } catch (const ContaUsuarioInvalidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtLogin->setFocus();
    } catch (const ContaUsuarioInativaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtLogin->setFocus();
    } catch (const SenhaNaoDefinidaException& e) {
        // Password problems return to the password field, so that a login already typed can stay.
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtSenha->setFocus();
    } catch (const SenhaInvalidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        // The general handler has to stay last, since it would also catch the specific exceptions
        // above.
        m_ui->EdtSenha->setFocus();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("realizar o login"));
        m_ui->EdtLogin->setFocus();
    }
}

void TUIControleAcesso::BtnCancelarClick()
{
    // The qualified name is needed: the override of reject calls this method, so a plain reject()
    // here would recurse without end.
    QDialog::reject();
}

void TUIControleAcesso::reject()
{
    // Esc, and only Esc, acts as the cancel button: Alt alone or AltGr
    // (Ctrl+Alt, which types "/", "?" and "°" on Brazilian keyboards) must
    // not end the program.
    BtnCancelarClick();
}
