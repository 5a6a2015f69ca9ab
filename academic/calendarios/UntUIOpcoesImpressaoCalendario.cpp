#include "UntUIOpcoesImpressaoCalendario.h"

#include "ClsCalendario.h"
#include "UntLGImpressaoCalendario.h"
#include "ui_UntUIOpcoesImpressaoCalendario.h"

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

TUIOpcoesImpressaoCalendario::TUIOpcoesImpressaoCalendario(TListaTiposEventos& tipos, TCalendario& calendario,
                                                           QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUIOpcoesImpressaoCalendario>()),
      m_tipos(tipos),
      m_calendario(calendario)
{
    m_ui->setupUi(this);
    QTreeWidget* lista = m_ui->LvwTiposEventos;
    lista->setColumnWidth(0, 21);
    lista->setColumnWidth(1, 50);
    lista->setColumnWidth(2, qMax(100, lista->width() - 21 - 50 - 25));
    for (const TTipoEvento* tipo : m_tipos) {
        auto* linha = new QTreeWidgetItem(lista, {QString(), tipo->Sigla(), tipo->Descricao()});
        linha->setCheckState(0, Qt::Unchecked);
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PmTiposEventos"));
    const auto marcar = [lista](int modo) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* linha = lista->topLevelItem(i);
            const bool marcado = modo == 0 || (modo == 2 && linha->checkState(0) == Qt::Unchecked);
            linha->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
        }
    };
    menu->addAction(QStringLiteral("Selecionar todos"), this, [marcar] { marcar(0); })
        ->setObjectName(QStringLiteral("PmiSelecionarTodos"));
    menu->addAction(QStringLiteral("Limpar seleção"), this, [marcar] { marcar(1); })
        ->setObjectName(QStringLiteral("PmiLimparSelecao"));
    menu->addAction(QStringLiteral("Inverter seleção"), this, [marcar] { marcar(2); })
        ->setObjectName(QStringLiteral("PmiInverterSelecao"));
    connect(lista, &QTreeWidget::customContextMenuRequested, this,
            [menu, lista](const QPoint& ponto) { menu->popup(lista->viewport()->mapToGlobal(ponto)); });
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUIOpcoesImpressaoCalendario::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TUIOpcoesImpressaoCalendario::~TUIOpcoesImpressaoCalendario() = default;

void TUIOpcoesImpressaoCalendario::BtnOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    for (int i = m_ui->LvwTiposEventos->topLevelItemCount() - 1; i >= 0; --i) {
        const bool marcado = m_ui->LvwTiposEventos->topLevelItem(i)->checkState(0) == Qt::Checked;
        m_tipos.Item(i)->SetIsImprimir(marcado);
        if (!marcado)
            m_tipos.Excluir(i);
    }
    m_calendario.SetModeloImpressao(m_ui->RbtPaisagem->isChecked() ? TLGImpressaoCalendario::Paisagem
                                                                   : TLGImpressaoCalendario::Retrato);
    accept();
}
