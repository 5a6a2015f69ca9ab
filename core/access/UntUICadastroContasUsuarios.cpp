/*
 * Edits one user account in a dialog opened for inclusion, alteration or viewing. The constructor
 * builds the widgets and calls FormShow, which loads the profiles and adapts the window to the
 * mode. The fields and the account object m_conta are kept apart until Save: LerCampos then copies
 * the fields and m_logica persists the account, reporting refusals as exceptions. The profile and
 * the password are the exceptions, as they reach m_conta as soon as they are chosen. The dialog
 * works on the caller's account through a plain pointer, which must outlive it.
 */
#include "UntUICadastroContasUsuarios.h"

#include "ClsContaUsuario.h"
#include "ClsDialogos.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Must agree with the input mask of the date field, because LerCampos parses the displayed text
// with it.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

TUICadastroContasUsuario::TUICadastroContasUsuario(EnAcao::Valores modo, TLGContasUsuarios* logica,
                                                   TContaUsuario* conta, QWidget* pai)
    : QDialog(pai), m_modo(modo), m_logica(logica), m_conta(conta)
{
    setObjectName(QStringLiteral("TUICadastroContasUsuario"));
    setWindowTitle(JanelaAcesso::Titulo());
    setModal(true);

    auto* paginas = new QTabWidget(this);
    m_pagina = new QWidget(paginas);
    m_pagina->setObjectName(QStringLiteral("TabInformacoes"));
    paginas->addTab(m_pagina, QStringLiteral("Informações"));

    m_edtNome = new QLineEdit(m_pagina);
    m_edtNome->setObjectName(QStringLiteral("EdtNome"));
    FiltroCampos::PrepararTexto(m_edtNome, 100);
    m_edtLogin = new QLineEdit(m_pagina);
    m_edtLogin->setObjectName(QStringLiteral("EdtLogin"));
    FiltroCampos::PrepararTexto(m_edtLogin, 30);
    m_mskDataCadastro = new QLineEdit(m_pagina);
    m_mskDataCadastro->setObjectName(QStringLiteral("MskDataCadastro"));
    m_mskDataCadastro->setInputMask(QStringLiteral("99/99/9999;_"));
    // The date is shown but cannot be typed; FormShow and ExibirConta fill it in.
    m_mskDataCadastro->setReadOnly(true);
    m_cboPerfis = new QComboBox(m_pagina);
    m_cboPerfis->setObjectName(QStringLiteral("CboPerfis"));
    FiltroCampos::Preparar(m_cboPerfis);
    m_btnDefinirSenha = new QPushButton(QStringLiteral("Definir Senha"), m_pagina);
    m_btnDefinirSenha->setObjectName(QStringLiteral("BtnDefinirSenha"));
    m_chkContaAtiva = new QCheckBox(QStringLiteral("Conta ativa"), m_pagina);
    m_chkContaAtiva->setObjectName(QStringLiteral("ChkContaAtiva"));
    // The starting value for a new account; ExibirConta replaces it with the stored state in the
    // other modes.
    m_chkContaAtiva->setChecked(true);

    auto* campos = new QFormLayout(m_pagina);
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Nome do usuário:"), m_pagina), m_edtNome);
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Login:"), m_pagina), m_edtLogin);
    campos->addRow(new QLabel(QStringLiteral("Data do cadastro:"), m_pagina), m_mskDataCadastro);
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Perfil:"), m_pagina), m_cboPerfis);
    campos->addRow(m_btnDefinirSenha, m_chkContaAtiva);

    const auto botoes = JanelaAcesso::BotoesSalvarCancelar(this);
    m_btnSalvar = botoes.salvar;
    m_btnCancelar = botoes.cancelar;
    auto* layout = JanelaAcesso::Topo(this, QStringLiteral("Conta de usuário"), EnAcao::Texto(modo));
    layout->addWidget(paginas);
    layout->addLayout(botoes.linha);

    connect(m_btnSalvar, &QPushButton::clicked, this, &TUICadastroContasUsuario::BtnSalvarClick);
    connect(m_btnDefinirSenha, &QPushButton::clicked, this, &TUICadastroContasUsuario::BtnDefinirSenhaClick);

    // Prepared before it is shown, so that whoever drives it finds it ready.
    FormShow();
    // activated is emitted for choices made by the user, not for setCurrentIndex, so
    // CarregarPerfis calls CboPerfisSelect itself for the initial row.
    connect(m_cboPerfis, &QComboBox::activated, this, &TUICadastroContasUsuario::CboPerfisSelect);
}

TUICadastroContasUsuario::~TUICadastroContasUsuario() = default;

void TUICadastroContasUsuario::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        CarregarPerfis();
    } catch (...) {
        // Override cursors form a stack, so the one pushed above must also be popped when loading
        // fails; otherwise the wait cursor would stay for the whole program.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Today is the default for all modes. ExibirConta runs later and overwrites it when the
    // account has a date of its own, so this line must stay before the mode is handled.
    m_mskDataCadastro->setText(QDate::currentDate().toString(kFormatoData));
    if (m_modo == EnAcao::Inclusao) {
        m_conta->SetAlterarSenha(true);
    } else if (m_modo == EnAcao::Alteracao) {
        ExibirConta();
    } else if (m_modo == EnAcao::Visualizacao) {
        ExibirConta();
        // Disabling the page blocks all of its fields and the password button together. The Cancel
        // button lies outside the page and stays usable, renamed to Close.
        m_pagina->setEnabled(false);
        m_btnSalvar->hide();
        m_btnCancelar->setText(QStringLiteral("&Fechar"));
    }
    FocoInicial();
}

void TUICadastroContasUsuario::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Focus is set again here because FormShow already ran in the constructor, before the window
    // was visible.
    FocoInicial();
}

void TUICadastroContasUsuario::FocoInicial()
{
    // In viewing mode the profile box sits on a disabled page and cannot take the focus, so the
    // Close button gets it.
    if (m_modo == EnAcao::Visualizacao)
        m_btnCancelar->setFocus();
    else
        m_cboPerfis->setFocus();
}

void TUICadastroContasUsuario::CarregarPerfis()
{
    m_perfis = TLGContasUsuarios::ListarPerfis();
    m_cboPerfis->clear();
    // Each entry carries its position in m_perfis as item data, so CboPerfisSelect finds the
    // profile without relying on the row number.
    for (int i = 0; i < m_perfis->Quantidade(); ++i)
        m_cboPerfis->addItem(m_perfis->Item(i)->Nome(), i);
    // The first profile is selected unless the account's own profile is found by its exact name.
    // With an empty list nothing is selected and the account's profile is left as it is.
    int indice = 0;
    if (m_conta->Perfil() && !m_conta->Perfil()->Nome().isEmpty()) {
        const int achado = m_cboPerfis->findText(m_conta->Perfil()->Nome(), Qt::MatchExactly);
        if (achado >= 0)
            indice = achado;
    }
    if (m_cboPerfis->count() > 0) {
        m_cboPerfis->setCurrentIndex(indice);
        CboPerfisSelect(indice);
    }
}

void TUICadastroContasUsuario::CboPerfisSelect(int indice)
{
    // For an index of -1 itemData gives an invalid value that converts to 0, a valid position. The
    // test of indice below is therefore needed, or the first profile would be copied with nothing
    // selected.
    const int posicao = m_cboPerfis->itemData(indice).toInt();
    if (indice >= 0 && posicao >= 0 && posicao < m_perfis->Quantidade())
        m_conta->CopiarPerfil(m_perfis->Item(posicao));
}

void TUICadastroContasUsuario::ExibirConta()
{
    if (m_conta->Perfil()) {
        const int achado = m_cboPerfis->findText(m_conta->Perfil()->Nome(), Qt::MatchExactly);
        if (achado >= 0)
            m_cboPerfis->setCurrentIndex(achado);
    }
    m_edtNome->setText(m_conta->NomeUsuario());
    // An account without a date keeps the current date that FormShow has put in the field.
    if (m_conta->DataCadastro().Definida())
        m_mskDataCadastro->setText(m_conta->DataCadastro().Formatar());
    m_edtLogin->setText(m_conta->Login());
    m_chkContaAtiva->setChecked(m_conta->ContaAtiva());
}

void TUICadastroContasUsuario::LerCampos()
{
    // The account is changed before it is persisted. If persisting then fails, m_conta already
    // holds the typed values while the dialog stays open for correction.
    m_conta->SetNomeUsuario(m_edtNome->text().trimmed());
    m_conta->SetLogin(m_edtLogin->text().trimmed());
    const QDate data = QDate::fromString(m_mskDataCadastro->text(), kFormatoData);
    // Text that is not a valid date is replaced by today, so the account always receives a real
    // date.
    m_conta->SetDataCadastro(TData::DeQDate(data.isValid() ? data : QDate::currentDate()));
    m_conta->SetContaAtiva(m_chkContaAtiva->isChecked());
}

void TUICadastroContasUsuario::BtnSalvarClick()
{
    try {
        LerCampos();
        m_logica->PersistirContaUsuario(m_modo, *m_conta);
        // Reached only when nothing was thrown. On a refusal the dialog stays open, shows the
        // message and, where one field is to blame, moves the focus to it.
        accept();
    } catch (const NomeNaoPreenchidoException&) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Nome do usuário")));
        m_edtNome->setFocus();
    } catch (const DataException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_mskDataCadastro->setFocus();
    } catch (const LoginNaoPreenchidoException&) {
        TMensagem::Aviso(MensagemCampoObrigatorio(QStringLiteral("Login")));
        m_edtLogin->setFocus();
    } catch (const SenhaNaoDefinidaException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_btnDefinirSenha->setFocus();
    } catch (const ContaExistenteException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtLogin->setFocus();
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        // The general handler has to remain last, since handlers are tried in order and it would
        // catch exceptions derived from std::exception before their own handlers.
        TMensagem::Erro(e);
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
    // Cancelling counts as not confirmed, but without the warning given for a wrong password.
    if (Dialogos::Executar(&prompt) != QDialog::Accepted)
        return false;
    // The prompt's field does not go through FiltroCampos::PrepararTexto as the fields of this
    // window do, so the text is put in capitals here before the comparison.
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
        // The current password is asked for only when altering an existing account. If it is not
        // confirmed, the password is left untouched.
        if (m_modo == EnAcao::Alteracao && !ConfirmarSenhaAtual())
            return;
        m_logica->DefinirSenha(m_modo, *m_conta, this);
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}
