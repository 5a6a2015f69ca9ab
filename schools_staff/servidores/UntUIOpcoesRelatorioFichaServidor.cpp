/*
 * Asks which sections of one staff member's record sheet to print. The choice lives in the tick
 * boxes alone: Secoes reads them at the moment of printing, and they go to the staff logic with
 * the code fixed at construction, so each print follows the boxes as they then stand.
 */
#include "UntUIOpcoesRelatorioFichaServidor.h"

#include "UntImpressaoFichaServidor.h"
#include "UntLGServidores.h"
#include "ui_UntUIOpcoesRelatorioFichaServidor.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>

TUIOpcoesRelatorioFichaServidor::TUIOpcoesRelatorioFichaServidor(TLGServidores& logica, qint64 codigoServidor,
                                                                 QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUIOpcoesRelatorioFichaServidor>()),
      m_logica(logica),
      m_codigo(codigoServidor)
{
    m_ui->setupUi(this);
    // With this policy Qt builds the pop-up menu from the dialog's own actions, so one not passed
    // to addAction would not show.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* marcar = new QAction(QStringLiteral("Marcar todas"), this);
    marcar->setObjectName(QStringLiteral("PmiMarcarTodas"));
    auto* desmarcar = new QAction(QStringLiteral("Desmarcar todas"), this);
    desmarcar->setObjectName(QStringLiteral("PmiDesmarcarTodas"));
    addAction(marcar);
    addAction(desmarcar);
    connect(marcar, &QAction::triggered, this, [this] { MarcaItens(true); });
    connect(desmarcar, &QAction::triggered, this, [this] { MarcaItens(false); });
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUIOpcoesRelatorioFichaServidor::BtnImprimirClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TUIOpcoesRelatorioFichaServidor::~TUIOpcoesRelatorioFichaServidor() = default;

void TUIOpcoesRelatorioFichaServidor::MarcaItens(bool marcar)
{
    // The search goes down through nested children, so a box added inside GrpItens is covered
    // without a change here, while one placed outside it would be missed.
    for (QCheckBox* caixa : m_ui->GrpItens->findChildren<QCheckBox*>())
        caixa->setChecked(marcar);
}

TSecoesFicha TUIOpcoesRelatorioFichaServidor::Secoes() const
{
    // Boxes are copied one by one: a new section needs its line here, or its tick has no effect.
    TSecoesFicha secoes;
    secoes.DadosServidor = m_ui->ChkDadosServidor->isChecked();
    secoes.DadosNaturalidade = m_ui->ChkDadosNaturalidade->isChecked();
    secoes.DadosEndereco = m_ui->ChkDadosEndereco->isChecked();
    secoes.Documentos = m_ui->ChkDocumentos->isChecked();
    secoes.InformacoesAdicionais = m_ui->ChkInformacoesAdicionais->isChecked();
    secoes.EscolasVinculadas = m_ui->ChkEscolasVinculadas->isChecked();
    secoes.CensoEscolar = m_ui->ChkCensoEscolar->isChecked();
    return secoes;
}

void TUIOpcoesRelatorioFichaServidor::BtnImprimirClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard puts the cursor back on every way out, an exception included; Qt stacks override
    // cursors, so each one set needs its restore.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The print shows its own failures.
    m_logica.ImprimirFichaServidor(m_codigo, Secoes());
}
