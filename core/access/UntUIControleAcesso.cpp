/*
 * Asks for login and password and closes with success only when the access control accepts them.
 * BbtnOkClick passes the typed texts to m_controle, where Autenticar reports a refusal by
 * throwing; each refusal shows its message and leaves the window open for another try. Cancelling
 * takes one path, BtnCancelarClick, which closes the window and asks the program to end. The
 * controller is held by plain pointer and must outlive the window.
 */
#include "UntUIControleAcesso.h"

#include "ClsAplicacao.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGControleAcesso.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TUIControleAcesso::TUIControleAcesso(TLGControleAcesso* controle, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_controle(controle)
{
    setObjectName(QStringLiteral("TUIControleAcesso"));
    setWindowTitle(Aplicacao::Titulo());
    setModal(true);

    m_edtLogin = new QLineEdit(this);
    m_edtLogin->setObjectName(QStringLiteral("EdtLogin"));
    FiltroCampos::PrepararTexto(m_edtLogin, 30);
    m_edtSenha = new QLineEdit(this);
    m_edtSenha->setObjectName(QStringLiteral("EdtSenha"));
    m_edtSenha->setEchoMode(QLineEdit::Password);
    FiltroCampos::PrepararTexto(m_edtSenha, 30);

    m_bbtnOk = new QPushButton(QStringLiteral("OK"), this);
    m_bbtnOk->setObjectName(QStringLiteral("BbtnOk"));
    m_btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    connect(m_bbtnOk, &QPushButton::clicked, this, &TUIControleAcesso::BbtnOkClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TUIControleAcesso::BtnCancelarClick);

    auto* campos = new QFormLayout;
    campos->addRow(new QLabel(QStringLiteral("Login:"), this), m_edtLogin);
    campos->addRow(new QLabel(QStringLiteral("Senha:"), this), m_edtSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_bbtnOk);
    botoes->addWidget(m_btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(JanelaAcesso::Cabecalho(this, QStringLiteral("Controle de acesso")));
    layout->addLayout(campos);
    layout->addLayout(botoes);
    // Ties the window to its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TUIControleAcesso::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Runs after the base class has handled the event, so the login field has the focus whenever
    // the window appears.
    FormActivate();
}

void TUIControleAcesso::FormActivate()
{
    m_edtLogin->setFocus();
}

void TUIControleAcesso::BbtnOkClick()
{
    try {
        m_controle->Autenticar(m_edtLogin->text(), m_edtSenha->text());
        // Skipped when Autenticar throws, so returning without an exception is the only way to be
        // accepted.
        accept();
    } catch (const LoginNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
        // The handlers choose the field to correct: problems with the login or the account return
        // to the login, problems with the password go to the password field.
        m_edtLogin->setFocus();
    } catch (const ContaUsuarioInvalidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtLogin->setFocus();
    } catch (const ContaUsuarioInativaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtLogin->setFocus();
    } catch (const SenhaNaoDefinidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtSenha->setFocus();
    } catch (const SenhaInvalidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtSenha->setFocus();
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
        // An unexpected error, unlike a refusal, goes through TMensagem::Erro. The window stays
        // open here as well.
        m_edtLogin->setFocus();
    }
}

void TUIControleAcesso::BtnCancelarClick()
{
    // The base class must be named. A plain reject() would call the override below, which calls
    // this method again, and the two would never stop.
    QDialog::reject();
    Aplicacao::SolicitarTermino();
}

// QDialog turns Esc into this virtual call; overriding it makes the key also ask the program to
// end, and not merely close the window.
void TUIControleAcesso::reject()
{
    // Esc, and only Esc, acts as the cancel button: Alt alone or AltGr
    // (Ctrl+Alt, which types "/", "?" and "°" on Brazilian keyboards) must
    // not end the program.
    BtnCancelarClick();
}
