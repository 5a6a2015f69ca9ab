#include "UntUILocalizarCalendarios.h"

#include "ClsAjusteConteudo.h"
#include "ClsPermissoes.h"
#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "UntLGCalendarios.h"
#include "ui_UntUILocalizarCalendarios.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QShortcut>

namespace {
// The list's columns under their captions.
class TTitulosLocalizar : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            static const QHash<QString, QString> titulos{{QStringLiteral("CODIGOCALENDARIO"), QStringLiteral("Código")},
                                                         {QStringLiteral("ANOLETIVO"), QStringLiteral("Ano letivo")},
                                                         {QStringLiteral("PERIODOANO"), QStringLiteral("Período do ano")},
                                                         {QStringLiteral("TITULO"), QStringLiteral("Título")}};
            const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
            return titulos.value(campo.toUpper(), campo);
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};
}

TUILocalizarCalendarios::TUILocalizarCalendarios(TLGCalendarios& logica, QAbstractItemModel* modelo,
                                                 const QString& titulo, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUILocalizarCalendarios>()),
      m_logica(logica),
      m_titulos(new TTitulosLocalizar(this))
{
    m_ui->setupUi(this);
    setMinimumSize(482, 471);
    m_ui->LblNomeModulo->setText(titulo);
    m_titulos->setSourceModel(modelo);
    m_ui->DbgLocalizaCalendario->setModel(m_titulos);
    m_ui->DbgLocalizaCalendario->verticalHeader()->hide();
    m_ui->DbgLocalizaCalendario->horizontalHeader()->setStretchLastSection(true);
    // Every column in sight: the window grows with what the grid holds.
    AjusteConteudo::AcompanharComJanela(m_ui->DbgLocalizaCalendario);
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (maiusculas != texto) {
            const int cursor = m_ui->EdtParametrosLocalizar->cursorPosition();
            m_ui->EdtParametrosLocalizar->setText(maiusculas);
            m_ui->EdtParametrosLocalizar->setCursorPosition(cursor);
        }
    });
    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textChanged, this, [this](const QString& texto) {
        m_logica.FiltrarLocalizar(texto);
        m_ui->DbgLocalizaCalendario->setCurrentIndex(m_titulos->index(0, 0));
    });
    connect(m_ui->DbgLocalizaCalendario, &QTableView::doubleClicked, this, &TUILocalizarCalendarios::BtnOkClick);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarCalendarios::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUILocalizarCalendarios::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarCalendarios::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarCalendarios::BtnVisualizarClick);
    const QList<QPair<QKeySequence, QToolButton*>> atalhos{{QKeySequence(Qt::CTRL | Qt::Key_I), m_ui->BtnIncluir},
                                                           {QKeySequence(Qt::CTRL | Qt::Key_A), m_ui->BtnAlterar},
                                                           {QKeySequence(Qt::CTRL | Qt::Key_S), m_ui->BtnVisualizar}};
    for (const auto& [tecla, botao] : atalhos)
        connect(new QShortcut(tecla, this), &QShortcut::activated, botao, [botao = botao] {
            if (botao->isEnabled())
                botao->click();
        });
}

TUILocalizarCalendarios::~TUILocalizarCalendarios() = default;

void TUILocalizarCalendarios::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->BtnIncluir->setEnabled(TPermissaoCalendario::Incluir());
    m_ui->BtnAlterar->setEnabled(TPermissaoCalendario::Alterar());
    m_ui->BtnVisualizar->setEnabled(TPermissaoCalendario::Visualizar());
    m_ui->DbgLocalizaCalendario->setCurrentIndex(m_titulos->index(0, 0));
    m_ui->EdtParametrosLocalizar->setFocus(Qt::OtherFocusReason);
}

// Up and Down move the list and stay in the text.
bool TUILocalizarCalendarios::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            const int linha = m_ui->DbgLocalizaCalendario->currentIndex().row() + (tecla == Qt::Key_Up ? -1 : 1);
            if (linha >= 0 && linha < m_titulos->rowCount())
                m_ui->DbgLocalizaCalendario->setCurrentIndex(m_titulos->index(linha, 0));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

int TUILocalizarCalendarios::CodigoAtual() const
{
    const QModelIndex atual = m_ui->DbgLocalizaCalendario->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    if (m_titulos->rowCount() == 0)
        return 0;
    for (int coluna = 0; coluna < m_titulos->columnCount(); ++coluna)
        if (m_titulos->sourceModel()->headerData(coluna, Qt::Horizontal).toString().toUpper() ==
            QLatin1String("CODIGOCALENDARIO"))
            return m_titulos->index(linha, coluna).data(Qt::EditRole).toInt();
    return 0;
}

void TUILocalizarCalendarios::BtnOkClick()
{
    if (m_titulos->rowCount() == 0)
        return reject();
    m_escolhido = m_logica.RecuperarCalendarioCompleto(CodigoAtual());
    accept();
}

void TUILocalizarCalendarios::BtnIncluirClick()
{
    {
        // Saved for good, whatever the window that opened the search does
        // (the year closing cancelled, the course dialog cancelled).
        TUnidadePropria propria;
        m_logica.Editar(EnAcao::Inclusao, 0, this);
    }
    m_logica.FiltrarLocalizar(m_ui->EdtParametrosLocalizar->text());
}

void TUILocalizarCalendarios::BtnAlterarClick()
{
    if (m_titulos->rowCount() == 0)
        return;
    {
        TUnidadePropria propria;
        m_logica.Editar(EnAcao::Alteracao, CodigoAtual(), this);
    }
    m_logica.FiltrarLocalizar(m_ui->EdtParametrosLocalizar->text());
}

void TUILocalizarCalendarios::BtnVisualizarClick()
{
    if (m_titulos->rowCount() == 0)
        return;
    m_logica.Editar(EnAcao::Visualizacao, CodigoAtual(), this);
}
