#include "UntUICadastroContasUsuarios.h"

#include "ClsContaUsuario.h"
#include "ClsDialogos.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"

#include "ui_UntUICadastroContasUsuarios.h"

#include <QApplication>
#include <QInputDialog>

namespace {
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

TUICadastroContasUsuario::TUICadastroContasUsuario(EnAcao::Valores modo, TLGContasUsuarios* logica,
                                                   TContaUsuario* conta, QWidget* pai)
    : QDialog(pai), m_modo(modo), m_logica(logica), m_conta(conta), m_ui(std::make_unique<Ui::TUICadastroContasUsuario>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    m_ui->LblAcao->setText(EnAcao::Texto(modo));
    FiltroCampos::PrepararTexto(m_ui->EdtNome, 0);
    FiltroCampos::PrepararTexto(m_ui->EdtLogin, 0);
    FiltroCampos::Preparar(m_ui->CboPerfis);

    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroContasUsuario::BtnSalvarClick);
    connect(m_ui->BtnDefinirSenha, &QPushButton::clicked, this, &TUICadastroContasUsuario::BtnDefinirSenhaClick);

    // Prepared before it is shown, so that whoever drives it finds it ready.
    FormShow();
    connect(m_ui->CboPerfis, &QComboBox::activated, this, &TUICadastroContasUsuario::CboPerfisSelect);
}

TUICadastroContasUsuario::~TUICadastroContasUsuario() = default;

void TUICadastroContasUsuario::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        CarregarPerfis();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_ui->MskDataCadastro->setText(QDate::currentDate().toString(kFormatoData));
    if (m_modo == EnAcao::Inclusao) {
        m_conta->SetAlterarSenha(true);
    } else if (m_modo == EnAcao::Alteracao) {
        ExibirConta();
    } else if (m_modo == EnAcao::Visualizacao) {
        ExibirConta();
        m_ui->TabInformacoes->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
    FocoInicial();
}

void TUICadastroContasUsuario::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FocoInicial();
}

void TUICadastroContasUsuario::FocoInicial()
{
    if (m_modo == EnAcao::Visualizacao)
        m_ui->BtnCancelar->setFocus();
    else
        m_ui->CboPerfis->setFocus();
}

void TUICadastroContasUsuario::CarregarPerfis()
{
    m_perfis = TLGContasUsuarios::ListarPerfis();
    m_ui->CboPerfis->clear();
    for (int i = 0; i < m_perfis->Quantidade(); ++i)
        m_ui->CboPerfis->addItem(m_perfis->Item(i)->Nome(), i);
    int indice = 0;
    if (m_conta->Perfil() && !m_conta->Perfil()->Nome().isEmpty()) {
        const int achado = m_ui->CboPerfis->findText(m_conta->Perfil()->Nome(), Qt::MatchExactly);
        if (achado >= 0)
            indice = achado;
    }
    if (m_ui->CboPerfis->count() > 0) {
        m_ui->CboPerfis->setCurrentIndex(indice);
        CboPerfisSelect(indice);
    }
}

void TUICadastroContasUsuario::CboPerfisSelect(int indice)
{
    const int posicao = m_ui->CboPerfis->itemData(indice).toInt();
    if (indice >= 0 && posicao >= 0 && posicao < m_perfis->Quantidade())
        m_conta->CopiarPerfil(m_perfis->Item(posicao));
}

void TUICadastroContasUsuario::ExibirConta()
{
    if (m_conta->Perfil()) {
        const int achado = m_ui->CboPerfis->findText(m_conta->Perfil()->Nome(), Qt::MatchExactly);
        if (achado >= 0)
            m_ui->CboPerfis->setCurrentIndex(achado);
    }
    m_ui->EdtNome->setText(m_conta->NomeUsuario());
    if (m_conta->DataCadastro().Definida())
        m_ui->MskDataCadastro->setText(m_conta->DataCadastro().Formatar());
    m_ui->EdtLogin->setText(m_conta->Login());
    m_ui->ChkContaAtiva->setChecked(m_conta->ContaAtiva());
}

void TUICadastroContasUsuario::LerCampos()
{
    m_conta->SetNomeUsuario(m_ui->EdtNome->text().trimmed());
    m_conta->SetLogin(m_ui->EdtLogin->text().trimmed());
    const QDate data = QDate::fromString(m_ui->MskDataCadastro->text(), kFormatoData);
    m_conta->SetDataCadastro(TData::DeQDate(data.isValid() ? data : QDate::currentDate()));
    m_conta->SetContaAtiva(m_ui->ChkContaAtiva->isChecked());
}

void TUICadastroContasUsuario::BtnSalvarClick()
{
    try {
        LerCampos();
        m_logica->PersistirContaUsuario(m_modo, *m_conta);
        accept();
    } catch (const NomeNaoPreenchidoException&) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Nome do usuário")));
        m_ui->EdtNome->setFocus();
    } catch (const DataException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->MskDataCadastro->setFocus();
    } catch (const LoginNaoPreenchidoException&) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Login")));
        m_ui->EdtLogin->setFocus();
    } catch (const SenhaNaoDefinidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->BtnDefinirSenha->setFocus();
    } catch (const ContaExistenteException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtLogin->setFocus();
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("salvar a conta de usuário"));
    }
}

bool TUICadastroContasUsuario::ConfirmarSenhaAtual()
{
    QInputDialog prompt(this);
    prompt.setObjectName(QStringLiteral("DlgConfirmacaoSenha"));
    prompt.setWindowTitle(QStringLiteral("Confirmação de senha"));
    prompt.setLabelText(QStringLiteral("Digite a senha atual"));
    prompt.setInputMode(QInputDialog::TextInput);
    // Masked from the start: the typed text is never on the screen.
    prompt.setTextEchoMode(QLineEdit::Password);
    prompt.setTextValue(QString());
    if (Dialogos::Executar(&prompt) != QDialog::Accepted)
        return false;
    const QString digitada = Texto::MaiusculaWin1252(prompt.textValue());
    if (!TLGContasUsuarios::ConfirmarSenha(digitada, *m_conta)) {
        TMensagem::Aviso(QStringLiteral("A senha informada difere da senha atual."));
        return false;
    }
    return true;
}

void TUICadastroContasUsuario::BtnDefinirSenhaClick()
{
    try {
        if (m_modo == EnAcao::Alteracao && !ConfirmarSenhaAtual())
            return;
        m_logica->DefinirSenha(m_modo, *m_conta, this);
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("definir a senha"));
    }
}
