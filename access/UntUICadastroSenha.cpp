/*
 * Takes a password typed twice, checks both fields and puts the digest into the caller's account.
 * PassosValidacao describes the checks, and ControlesParaEntidade changes the account, which the
 * dialog does not own and which must outlive it.
 */
#include "UntUICadastroSenha.h"

#include "ClsContaUsuario.h"
#include "ClsFiltroCampos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsJanelaAcesso.h"
#include "ClsSenha.h"
#include "UntExcecoes.h"

#include "ui_UntUICadastroSenha.h"

TUICadastroSenha::TUICadastroSenha(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai)
    : TUICadastro(modo, QStringLiteral("definir a senha"), pai),
      m_conta(conta),
      m_ui(std::make_unique<Ui::TUICadastroSenha>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    FiltroCampos::PrepararTexto(m_ui->EdtSenha, 0);
    FiltroCampos::PrepararTexto(m_ui->EdtConfirmarSenha, 0);
    // Typed in one go: Enter in the password moves to its confirmation, and
    // Enter there saves.
    TGerenciadorFoco::SetEnterConfirma(m_ui->EdtConfirmarSenha);
}

TUICadastroSenha::~TUICadastroSenha() = default;

// The typed password is never shown again: the fields start empty.
void TUICadastroSenha::EntidadeParaControles()
{
    m_ui->EdtSenha->setFocus();
}

// The texts are captured by value, so the checks work on what was typed when the list was built.
// The empty checks stand before the comparison: with ABC and an empty confirmation, the missing
// field is listed ahead of the mismatch.
QList<TUICadastro::TPasso> TUICadastroSenha::PassosValidacao()
{
    const QString senha = m_ui->EdtSenha->text();
    const QString confirmacao = m_ui->EdtConfirmarSenha->text();
    return {
        {[=] { return senha.trimmed().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Senha")),
         m_ui->EdtSenha, 2},
        {[=] { return confirmacao.trimmed().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Confirmar senha")),
         m_ui->EdtConfirmarSenha, 2},
        {[=] { return senha != confirmacao; }, QStringLiteral("Confirmação de senha inválida."),
         m_ui->EdtConfirmarSenha, 2},
    };
}

void TUICadastroSenha::ControlesParaEntidade()
{
    // The comparison uses the untrimmed texts but the digest uses the trimmed one: "ABC " typed
    // twice gives the digest of "ABC".
    m_conta->SetSenha(Senha::Gerar(m_ui->EdtSenha->text().trimmed()));
    m_conta->SetAlterarSenha(true);
}
