#include "UntUILocalizarProdutos.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "ClsProduto.h"
#include "UntLGProdutos.h"
#include "UntOrigemDados.h"
#include "ui_UntUILocalizarProdutos.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopeGuard>

#include <algorithm>

namespace {
// The grid's columns with their captions.
class TModeloBusca : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
            if (campo == QLatin1String("CODIGOPRODUTO"))
                return QStringLiteral("Código");
            if (campo == QLatin1String("NOME"))
                return QStringLiteral("Nome");
            if (campo == QLatin1String("GRUPO"))
                return QStringLiteral("Grupo");
            if (campo == QLatin1String("MARCA"))
                return QStringLiteral("Marca");
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};
}  // namespace

TUILocalizarProdutos::TUILocalizarProdutos(TLGProdutos& logica, const QString& titulo, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUILocalizarProdutos>()), m_logica(logica),
      m_modelo(new TModeloBusca(this))
{
    m_ui->setupUi(this);
    m_ui->LblNomeModulo->setText(titulo);
    if (TOrigemDados* origem = m_logica.OrigemDados(TLGProdutos::SlotLocalizar))
        m_modelo->setSourceModel(origem->DataSource());
    m_ui->DbgLocalizar->setModel(m_modelo);
    m_ui->DbgLocalizar->verticalHeader()->hide();

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this,
            &TUILocalizarProdutos::EdtParametrosLocalizarChange);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarProdutos::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->DbgLocalizar, &QAbstractItemView::doubleClicked, this, &TUILocalizarProdutos::BtnOkClick);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, [this] { Cadastrar(EnAcao::Inclusao); });
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, [this] { Cadastrar(EnAcao::Alteracao); });
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, [this] { Cadastrar(EnAcao::Visualizacao); });
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    installEventFilter(this);
}

TUILocalizarProdutos::~TUILocalizarProdutos() = default;

void TUILocalizarProdutos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->BtnIncluir->setEnabled(TLGProdutos::TemPermissao(QStringLiteral("Incluir")));
    m_ui->BtnAlterar->setEnabled(TLGProdutos::TemPermissao(QStringLiteral("Alterar")));
    m_ui->BtnVisualizar->setEnabled(TLGProdutos::TemPermissao(QStringLiteral("Visualizar")));
    IrParaLinha(0);
    m_ui->EdtParametrosLocalizar->setFocus();
}

bool TUILocalizarProdutos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() == Qt::ControlModifier &&
        (tecla->key() == Qt::Key_I || tecla->key() == Qt::Key_A || tecla->key() == Qt::Key_S)) {
        if (evento->type() == QEvent::KeyPress) {
            QToolButton* botao = tecla->key() == Qt::Key_I   ? m_ui->BtnIncluir
                                 : tecla->key() == Qt::Key_A ? m_ui->BtnAlterar
                                                             : m_ui->BtnVisualizar;
            if (botao->isEnabled())
                botao->click();
        }
        evento->accept();
        return true;
    }
    // The arrows in the search text move the grid's row, not the caret.
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
        MoverLinha(tecla->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

int TUILocalizarProdutos::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

int TUILocalizarProdutos::LinhaAtual() const
{
    const QModelIndex atual = m_ui->DbgLocalizar->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

int TUILocalizarProdutos::CodigoLinha(int linha) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(m_modelo->sourceModel());
    return dados ? dados->Valor(linha, QStringLiteral("CODIGOPRODUTO")).toInt() : 0;
}

void TUILocalizarProdutos::MoverLinha(int deslocamento)
{
    const int linhas = QuantidadeLinhas();
    if (linhas > 0)
        IrParaLinha(std::clamp(LinhaAtual() + deslocamento, 0, linhas - 1));
}

void TUILocalizarProdutos::IrParaLinha(int linha)
{
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    m_ui->DbgLocalizar->selectionModel()->setCurrentIndex(
        m_modelo->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TUILocalizarProdutos::EdtParametrosLocalizarChange()
{
    try {
        m_logica.FiltrarLocalizacao(m_ui->EdtParametrosLocalizar->text());
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar o produto"));
    }
    IrParaLinha(0);
}

void TUILocalizarProdutos::BtnOkClick()
{
    if (QuantidadeLinhas() == 0) {
        reject();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    m_produto = m_logica.RecuperarProduto(CodigoLinha(LinhaAtual()));
    if (!m_produto) {
        TMensagem::Erro(QStringLiteral("Não foi possível carregar o produto selecionado."));
        return;
    }
    accept();
}

void TUILocalizarProdutos::Cadastrar(int acao)
{
    if (acao != EnAcao::Inclusao && QuantidadeLinhas() == 0)
        return;
    const int codigo = acao == EnAcao::Inclusao ? 0 : CodigoLinha(LinhaAtual());
    try {
        m_logica.CadastrarProduto(EnAcao::Valores(acao), codigo, this);
        if (acao != EnAcao::Visualizacao)
            if (TOrigemDados* origem = m_logica.OrigemDados(TLGProdutos::SlotLocalizar))
                origem->Atualiza();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("cadastrar o produto"));
    }
}
