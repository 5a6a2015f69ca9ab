/*
 * Asks for a new password twice and places its digest in the account. BtnSalvarClick checks that
 * both fields are filled and equal, then Senha::Gerar produces the text that m_conta keeps, so the
 * typed password itself is not stored there. Nothing is persisted by this dialog: it changes the
 * caller's account object, which must outlive it, and saving that account is a separate step.
 */
#include "UntUICadastroSenha.h"

#include "ClsContaUsuario.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsSenha.h"
#include "UntExcecoes.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TUICadastroSenha::TUICadastroSenha(EnAcao::Valores modo, TLGContasUsuarios* logica, TContaUsuario* conta,
                                   QWidget* pai)
    : QDialog(pai), m_modo(modo), m_logica(logica), m_conta(conta)
{
    setObjectName(QStringLiteral("TUICadastroSenha"));
    setWindowTitle(JanelaAcesso::Titulo());
    setModal(true);

    auto* paginas = new QTabWidget(this);
    auto* pagina = new QWidget(paginas);
    pagina->setObjectName(QStringLiteral("TabInformacoes"));
    paginas->addTab(pagina, QStringLiteral("Informações"));

    m_edtSenha = new QLineEdit(pagina);
    m_edtSenha->setObjectName(QStringLiteral("EdtSenha"));
    m_edtSenha->setEchoMode(QLineEdit::Password);
    FiltroCampos::PrepararTexto(m_edtSenha, 30);
    m_edtConfirmarSenha = new QLineEdit(pagina);
    m_edtConfirmarSenha->setObjectName(QStringLiteral("EdtConfirmarSenha"));
    m_edtConfirmarSenha->setEchoMode(QLineEdit::Password);
    FiltroCampos::PrepararTexto(m_edtConfirmarSenha, 30);
    auto* campos = new QFormLayout(pagina);
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Senha:"), pagina), m_edtSenha);
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Confirmar senha:"), pagina), m_edtConfirmarSenha);

    const auto botoes = JanelaAcesso::BotoesSalvarCancelar(this);
    connect(botoes.salvar, &QPushButton::clicked, this, &TUICadastroSenha::BtnSalvarClick);

    auto* layout = JanelaAcesso::Topo(this, QStringLiteral("Definir senha"), EnAcao::Texto(modo));
    layout->addWidget(paginas);
    layout->addLayout(botoes.linha);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TUICadastroSenha::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The focus is set on showing, so typing starts in the password field each time the window
    // appears.
    m_edtSenha->setFocus();
}

void TUICadastroSenha::BtnSalvarClick()
{
    // A password of spaces only counts as empty. The checks stop at the first failure, so the user
    // sees one message at a time with the focus on the field concerned.
    if (m_edtSenha->text().trimmed().isEmpty()) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Senha")));
        m_edtSenha->setFocus();
        return;
    }
    if (m_edtConfirmarSenha->text().trimmed().isEmpty()) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Confirmar senha")));
        m_edtConfirmarSenha->setFocus();
        return;
    }
    // Reached only with both fields filled, so a forgotten confirmation gets its own message and
    // not this one.
    if (m_edtSenha->text() != m_edtConfirmarSenha->text()) {
        TMensagem::Aviso(QStringLiteral("Confirmação de senha inválida."));
        m_edtConfirmarSenha->setFocus();
        return;
    }
    // Gerar draws a new salt at each call, so the same password gives a different text every time;
    // use Senha::Conferir to check it, never a comparison of digests.
    m_conta->SetSenha(Senha::Gerar(m_edtSenha->text().trimmed()));
    // Marks the account as having a password to change, the same flag that
    // TUICadastroContasUsuario sets for a new account.
    m_conta->SetAlterarSenha(true);
    accept();
}
