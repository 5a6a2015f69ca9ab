#include "UntUICadastroSenha.h"

#include "ClsContaUsuario.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsSenha.h"
#include "UntExcecoes.h"

#include "ui_UntUICadastroSenha.h"

TUICadastroSenha::TUICadastroSenha(EnAcao::Valores modo, TLGContasUsuarios* logica, TContaUsuario* conta,
                                   QWidget* pai)
    : QDialog(pai), m_modo(modo), m_logica(logica), m_conta(conta), m_ui(std::make_unique<Ui::TUICadastroSenha>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    m_ui->LblAcao->setText(EnAcao::Texto(modo));
    FiltroCampos::PrepararTexto(m_ui->EdtSenha, 0);
    FiltroCampos::PrepararTexto(m_ui->EdtConfirmarSenha, 0);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroSenha::BtnSalvarClick);
}

TUICadastroSenha::~TUICadastroSenha() = default;

void TUICadastroSenha::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->EdtSenha->setFocus();
}

void TUICadastroSenha::BtnSalvarClick()
{
    if (m_ui->EdtSenha->text().trimmed().isEmpty()) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Senha")));
        m_ui->EdtSenha->setFocus();
        return;
    }
    if (m_ui->EdtConfirmarSenha->text().trimmed().isEmpty()) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Confirmar senha")));
        m_ui->EdtConfirmarSenha->setFocus();
        return;
    }
    if (m_ui->EdtSenha->text() != m_ui->EdtConfirmarSenha->text()) {
        TMensagem::Aviso(QStringLiteral("Confirmação de senha inválida."));
        m_ui->EdtConfirmarSenha->setFocus();
        return;
    }
    m_conta->SetSenha(Senha::Gerar(m_ui->EdtSenha->text().trimmed()));
    m_conta->SetAlterarSenha(true);
    accept();
}
