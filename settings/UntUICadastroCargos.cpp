#include "UntUICadastroCargos.h"

#include "ClsCargo.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroCargos.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>

namespace {
const QString kTransacao = QStringLiteral("Cargos");
const QString kOperacaoSalvar = QStringLiteral("salvar o cargo");
constexpr int kTamanhoCargo = 60;
}

TUICadastroCargos::TUICadastroCargos(TLGConfiguracoes& logica, TCargo* cargo, EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroCargos>()),
      m_logica(logica),
      m_novo(cargo ? nullptr : std::make_unique<TCargo>()),
      m_cargo(cargo ? cargo : m_novo.get()),
      m_acao(acao)
{
    m_ui->setupUi(this);
    m_ui->CboCargo->lineEdit()->setMaxLength(kTamanhoCargo);
    connect(m_ui->CboCargo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->CboCargo); });
    connect(m_ui->CboTipoCargoCenso, &QComboBox::currentIndexChanged, this, &TUICadastroCargos::CategoriaEscolhida);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroCargos::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUICadastroCargos::BtnCancelarClick);
    m_transacao = std::make_unique<TTransacaoLogica>(kTransacao);
    Carregar();
}

TUICadastroCargos::~TUICadastroCargos() = default;

// Filled once: filling again each time the dialog became active (after a
// message box) would put back the stored name over what was typed.
void TUICadastroCargos::Carregar()
{
    m_ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    m_ui->CboCargo->addItems(m_logica.ListarNomesCargos());
    m_ui->CboTipoCargoCenso->addItems(EnCargoCenso::Lista());
    m_cargoCenso = m_cargo->CargoCenso();
    if (m_acao == EnAcao::Alteracao || m_acao == EnAcao::Visualizacao) {
        m_ui->CboCargo->setCurrentIndex(m_ui->CboCargo->findText(m_cargo->Cargo()));
        m_ui->CboCargo->setEditText(m_cargo->Cargo());
    } else {
        m_ui->CboCargo->setCurrentIndex(-1);
        m_ui->CboCargo->setEditText(QString());
    }
    m_ui->CboTipoCargoCenso->setCurrentIndex(m_ui->CboTipoCargoCenso->findText(EnCargoCenso::ToStr(m_cargoCenso)));
    // A built-in post keeps its name: other parts of the program know it by it.
    if (m_acao == EnAcao::Alteracao && m_cargo->Predefinido())
        m_ui->CboCargo->setEnabled(false);
    if (m_acao == EnAcao::Visualizacao) {
        m_ui->CboCargo->setEnabled(false);
        m_ui->CboTipoCargoCenso->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
}

void TUICadastroCargos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_acao == EnAcao::Alteracao)
        m_ui->CboTipoCargoCenso->setFocus(Qt::OtherFocusReason);
    else if (m_acao == EnAcao::Inclusao)
        m_ui->CboCargo->setFocus(Qt::OtherFocusReason);
}

void TUICadastroCargos::CategoriaEscolhida()
{
    const QString texto = m_ui->CboTipoCargoCenso->currentText().trimmed();
    m_cargoCenso = EnCargoCenso::StrToCargoCenso(texto);
    // The long categories can be read whole in the hint.
    m_ui->CboTipoCargoCenso->setToolTip(texto);
}

void TUICadastroCargos::BtnSalvarClick()
{
    if (!m_ui->BtnSalvar->isVisible())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        m_cargo->SetCargo(m_ui->CboCargo->currentText().trimmed());
        m_cargo->SetCargoCenso(m_cargoCenso);
        if (m_cargo->Cargo().isEmpty())
            return ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Cargo")),
                                                     m_ui->CboCargo, 3);
        if (m_logica.CargoExistente(*m_cargo))
            return ControlUtils::ExibirMensagemFocar(
                QStringLiteral("O %1 informado já está sendo utilizado %2.")
                    .arg(QStringLiteral("Cargo"), QStringLiteral("no sistema")),
                m_ui->CboCargo, 2);
        // A failed save leaves the dialog open with its transaction: the
        // user may try again or cancel.
        if (!m_logica.PersistirCargo(m_acao, *m_cargo)) {
            TMensagem::FalhaAoSalvar(kOperacaoSalvar);
            return;
        }
        m_transacao->Confirmar();
        ++m_salvos;
        if (m_acao != EnAcao::Inclusao || m_logica.FecharJanelas()) {
            accept();
            return;
        }
        NovoCargo();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, kOperacaoSalvar);
    }
}

// A further inclusion: a new empty post that starts with the category chosen
// last, in a transaction of its own.
void TUICadastroCargos::NovoCargo()
{
    m_novo = std::make_unique<TCargo>();
    m_cargo = m_novo.get();
    m_cargo->SetCargoCenso(m_cargoCenso);
    m_ui->CboCargo->clear();
    m_ui->CboCargo->addItems(m_logica.ListarNomesCargos());
    m_ui->CboCargo->setCurrentIndex(-1);
    m_ui->CboCargo->setEditText(QString());
    m_ui->CboCargo->setFocus(Qt::OtherFocusReason);
    m_transacao = std::make_unique<TTransacaoLogica>(kTransacao);
}

void TUICadastroCargos::BtnCancelarClick()
{
    reject();
}

void TUICadastroCargos::done(int resultado)
{
    // Whatever closes the dialog (Cancel, Escape, the title bar) undoes what
    // was not committed.
    if (m_transacao)
        m_transacao->Cancelar();
    QDialog::done(resultado);
}
