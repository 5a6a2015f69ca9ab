/*
 * Shows one account in the window's controls and writes the typed values back to the window's copy
 * before a save. Inicializar fills the profile combo, EntidadeParaControles shows the account and
 * picks its profile, ControlesParaEntidade reads the fields back and Persistir hands the copy to
 * the account logic. Profile and password do not wait for that reading: choosing one or defining
 * the other acts on the copy at once. Refusals arrive as exceptions, which the constructor ties to
 * the control to correct.
 */
#include "UntUICadastroContasUsuarios.h"

#include "ClsDialogos.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"

#include "ui_UntUICadastroContasUsuarios.h"

#include <QInputDialog>

#include <algorithm>

namespace {
// Shared by the code that shows the date and the code that reads it back, so a change here affects
// both directions.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

TUICadastroContasUsuario::TUICadastroContasUsuario(EnAcao::Valores modo, TLGContasUsuarios* logica, QWidget* pai)
    : TUICadastroEntidade(modo, QStringLiteral("salvar a conta de usuário"), pai),
      m_logica(logica),
      m_ui(std::make_unique<Ui::TUICadastroContasUsuario>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    FiltroCampos::PrepararTexto(m_ui->EdtNome, 0);
    FiltroCampos::PrepararTexto(m_ui->EdtLogin, 0);
    FiltroCampos::Preparar(m_ui->CboPerfis);
    Conectar(m_ui->BtnDefinirSenha, &QPushButton::clicked, QStringLiteral("definir a senha"),
             &TUICadastroContasUsuario::BtnDefinirSenhaClick);
    Conectar(m_ui->CboPerfis, &QComboBox::activated, QStringLiteral("escolher o perfil"),
             &TUICadastroContasUsuario::CboPerfisSelect);

    // The logic checks the account; its refusals leave the field to correct.
    // It names no field in its required-field texts: the window does.
    SetFecharAoFalhar(false);
    RecusaComMensagem<NomeNaoPreenchidoException>(m_ui->EdtNome,
                                                  MensagemCampoObrigatorio(QStringLiteral("Nome do usuário")));
    RecusaFocar<DataException>(m_ui->MskDataCadastro);
    RecusaComMensagem<LoginNaoPreenchidoException>(m_ui->EdtLogin, MensagemCampoObrigatorio(QStringLiteral("Login")));
    RecusaFocar<SenhaNaoDefinidaException>(m_ui->BtnDefinirSenha);
    RecusaFocar<ContaExistenteException>(m_ui->EdtLogin);
    RecusaFocar<PermissaoNegadaException>(nullptr);
    RecusaFocar<UltimoAdministradorException>(m_ui->ChkContaAtiva);
}

TUICadastroContasUsuario::~TUICadastroContasUsuario() = default;

// Has to run before EntidadeParaControles, which searches the combo. Each entry carries its
// position in m_perfis, which CboPerfisSelect turns back into a profile.
void TUICadastroContasUsuario::Inicializar()
{
    m_perfis = TLGContasUsuarios::ListarPerfis();
    for (int i = 0; i < m_perfis->Quantidade(); ++i)
        m_ui->CboPerfis->addItem(m_perfis->Item(i)->Nome(), i);
}

void TUICadastroContasUsuario::EntidadeParaControles()
{
    TContaUsuario& conta = Entidade();
    // The account's profile, or else the first one, which a new account takes.
    int indice = 0;
    // findText gives -1 for a name that is not in the combo, and max(0, -1) then falls back to the
    // first entry.
    if (conta.Perfil() && !conta.Perfil()->Nome().isEmpty())
        indice = std::max(0, m_ui->CboPerfis->findText(conta.Perfil()->Nome(), Qt::MatchExactly));
    if (m_ui->CboPerfis->count() > 0) {
        m_ui->CboPerfis->setCurrentIndex(indice);
        // Setting the index from code does not emit activated, so the copy gets its profile only
        // through this direct call.
        CboPerfisSelect();
    }
    // Today is the default; a defined registration date of an existing account replaces it below.
    m_ui->MskDataCadastro->setText(QDate::currentDate().toString(kFormatoData));
    if (Acao() == EnAcao::Inclusao) {
        conta.SetAlterarSenha(true);
    } else {
        m_ui->EdtNome->setText(conta.NomeUsuario());
        if (conta.DataCadastro().Definida())
            m_ui->MskDataCadastro->setText(conta.DataCadastro().Formatar());
        m_ui->EdtLogin->setText(conta.Login());
        m_ui->ChkContaAtiva->setChecked(conta.ContaAtiva());
    }
    if (Visualizacao())
        m_ui->BtnCancelar->setFocus();
    else
        m_ui->CboPerfis->setFocus();
}

void TUICadastroContasUsuario::CboPerfisSelect()
{
    const int indice = m_ui->CboPerfis->currentIndex();
    // With nothing selected, itemData is invalid and toInt gives 0, which looks like a real
    // position; the test on indice below keeps the first profile from being taken then.
    const int posicao = m_ui->CboPerfis->itemData(indice).toInt();
    if (indice >= 0 && posicao >= 0 && posicao < m_perfis->Quantidade())
        Entidade().CopiarPerfil(m_perfis->Item(posicao));
}

void TUICadastroContasUsuario::ControlesParaEntidade()
{
    TContaUsuario& conta = Entidade();
    conta.SetNomeUsuario(m_ui->EdtNome->text().trimmed());
    conta.SetLogin(m_ui->EdtLogin->text().trimmed());
    // A half-typed date, or an impossible one such as 31/02/2024, parses as invalid and is
    // replaced by today's date.
    const QDate data = QDate::fromString(m_ui->MskDataCadastro->text(), kFormatoData);
    conta.SetDataCadastro(TData::DeQDate(data.isValid() ? data : QDate::currentDate()));
    conta.SetContaAtiva(m_ui->ChkContaAtiva->isChecked());
}

// Reaches true only when the logic raises nothing; a refusal leaves as an exception for the
// handlers set up in the constructor.
bool TUICadastroContasUsuario::Persistir()
{
    m_logica->PersistirContaUsuario(Acao(), Entidade());
    return true;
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
    // Passwords are upper-cased when they are defined, while this prompt takes them as typed: abc
    // must become ABC before the comparison.
    const QString digitada = Texto::MaiusculaWin1252(prompt.textValue());
    if (!TLGContasUsuarios::ConfirmarSenha(digitada, Entidade())) {
        TMensagem::Aviso(QStringLiteral("A senha informada difere da senha atual."));
        return false;
    }
    return true;
}

// Only a change asks for the current password first, and a cancelled or wrong answer ends the
// action before the new one can be typed.
void TUICadastroContasUsuario::BtnDefinirSenhaClick()
{
    if (Acao() == EnAcao::Alteracao && !ConfirmarSenhaAtual())
        return;
    m_logica->DefinirSenha(Acao(), Entidade(), this);
}
