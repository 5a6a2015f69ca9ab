#include "UntUIRelatorioMovimentacaoEstoque.h"

#include "ClsEscola.h"
#include "ClsImpressaoMovimentacaoEstoque.h"
#include "ClsMensagem.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "ui_UntUIRelatorioMovimentacaoEstoque.h"

#include <QApplication>
#include <QScopeGuard>

namespace {
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));
}

TUIRelatorioMovimentacaoEstoque::TUIRelatorioMovimentacaoEstoque(TLGMovEstoque& logica, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIRelatorioMovimentacaoEstoque>()), m_logica(logica)
{
    m_ui->setupUi(this);
    for (QLineEdit* data : {m_ui->EdtDataInicial, m_ui->EdtDataFinal}) {
        ControlesMerenda::PrepararData(data);
        data->installEventFilter(this);
    }
    connect(m_ui->BtnLocalizarEscola, &QToolButton::clicked, this, [this] {
        try {
            MostrarEscola(m_logica.LocalizarEscola(this));
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("localizar a escola"));
        }
    });
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUIRelatorioMovimentacaoEstoque::BtnImprimirClick);
    connect(m_ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);

    MostrarEscola(m_logica.RecuperarEscolaUnica());
    m_ui->CboGrupo->addItem(QString());
    m_ui->CboGrupo->addItems(m_logica.ListarGrupos());
    m_ui->EdtDataInicial->setFocus();
}

TUIRelatorioMovimentacaoEstoque::~TUIRelatorioMovimentacaoEstoque() = default;

void TUIRelatorioMovimentacaoEstoque::MostrarEscola(std::unique_ptr<TEscola> escola)
{
    m_escola = std::move(escola);
    m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
}

bool TUIRelatorioMovimentacaoEstoque::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && isVisible() &&
        (objeto == m_ui->EdtDataInicial || objeto == m_ui->EdtDataFinal))
        SairData(static_cast<QWidget*>(objeto));
    return QDialog::eventFilter(objeto, evento);
}

void TUIRelatorioMovimentacaoEstoque::SairData(QWidget* campo)
{
    auto* data = static_cast<QLineEdit*>(campo);
    const bool valida = ControlesMerenda::DataValida(data);
    const bool ambas = !ControlesMerenda::DataVazia(m_ui->EdtDataInicial) &&
                       !ControlesMerenda::DataVazia(m_ui->EdtDataFinal);
    const bool invertidas = valida && ambas &&
                            ControlesMerenda::Data(m_ui->EdtDataInicial) > ControlesMerenda::Data(m_ui->EdtDataFinal);
    if (valida && !invertidas)
        return;
    data->clear();
    ControlUtils::ExibirMensagemFocar(
        MensagemCampoInvalida(QStringLiteral("Data")), data, 2);
}

void TUIRelatorioMovimentacaoEstoque::BtnImprimirClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    for (QLineEdit* data : {m_ui->EdtDataInicial, m_ui->EdtDataFinal})
        if (ControlesMerenda::DataVazia(data)) {
            ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Período")), data, 3);
            return;
        }
    if (!m_escola) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Escola")), m_ui->BtnLocalizarEscola, 3);
        return;
    }
    try {
        TImpressaoMovimentacaoEstoque::Imprimir(m_logica, m_escola->CodigoEscola(), m_escola->Nome(),
                                                ControlesMerenda::Data(m_ui->EdtDataInicial),
                                                ControlesMerenda::Data(m_ui->EdtDataFinal),
                                                m_ui->CboGrupo->currentText());
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("imprimir o relatório de controle de estoque"));
    }
}
