#include "UntUILocalizarEscolas.h"

#include "ui_UntUILocalizarEscolas.h"

#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntOrigemDados.h"

#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

namespace {
// The grid's two columns with their captions.
class TModeloBusca : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
            if (campo == QLatin1String("CODIGOESCOLA"))
                return QStringLiteral("Código");
            if (campo == QLatin1String("NOME"))
                return QStringLiteral("Nome");
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};

struct TCursorEspera {
    TCursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

TUILocalizarEscolas::TUILocalizarEscolas(TLGEscolas& escolas, bool multipla, bool carregarListas,
                                         const TCondicao& base, QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUILocalizarEscolas>()),
      m_logica(escolas),
      m_multipla(multipla),
      m_carregarListas(carregarListas),
      m_base(base),
      m_modelo(new TModeloBusca(this))
{
    m_ui->setupUi(this);
    if (TOrigemDados* origem = m_logica.OrigemDados(1))
        m_modelo->setSourceModel(origem->DataSource());
    m_ui->DbgLocalizaEscola->setModel(m_modelo);
    m_ui->DbgLocalizaEscola->setSelectionMode(m_multipla ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
    m_ui->LblAvisoSelecaoMultipla->setVisible(m_multipla);

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this,
            &TUILocalizarEscolas::EdtParametrosLocalizarChange);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarEscolas::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUILocalizarEscolas::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarEscolas::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarEscolas::BtnVisualizarClick);
    connect(m_ui->DbgLocalizaEscola, &QAbstractItemView::doubleClicked, this, &TUILocalizarEscolas::BtnOkClick);
    connect(m_ui->DbgLocalizaEscola->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TUILocalizarEscolas::AtualizarBotoes);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarEscolas::AtualizarBotoes);

    // The form sees its keys before its controls do.
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    m_ui->DbgLocalizaEscola->installEventFilter(this);
    installEventFilter(this);
}

TUILocalizarEscolas::~TUILocalizarEscolas() = default;

void TUILocalizarEscolas::SetTitulo(const QString& titulo)
{
    m_ui->LblNomeModulo->setText(titulo);
}

void TUILocalizarEscolas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->BtnIncluir->setEnabled(TLGEscolas::TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
    IrParaLinha(0);
    m_ui->EdtParametrosLocalizar->setFocus();
}

void TUILocalizarEscolas::AtualizarBotoes()
{
    const bool umaSo = !m_multipla || m_ui->DbgLocalizaEscola->selectionModel()->selectedRows().size() < 2;
    m_ui->BtnAlterar->setEnabled(umaSo && TLGEscolas::TemPermissao(QStringLiteral("Alterar")));
    m_ui->BtnVisualizar->setEnabled(umaSo && TLGEscolas::TemPermissao(QStringLiteral("Visualizar")));
}

bool TUILocalizarEscolas::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride;
    if (!tecla)
        return QDialog::eventFilter(objeto, evento);
    auto* teclado = static_cast<QKeyEvent*>(evento);
    if (teclado->modifiers() == Qt::ControlModifier &&
        (teclado->key() == Qt::Key_I || teclado->key() == Qt::Key_A || teclado->key() == Qt::Key_S)) {
        if (evento->type() == QEvent::KeyPress)
            TratarAtalho(teclado->key());
        evento->accept();
        return true;
    }
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress &&
        (teclado->key() == Qt::Key_Up || teclado->key() == Qt::Key_Down)) {
        MoverLinha(teclado->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TUILocalizarEscolas::TratarAtalho(int tecla)
{
    QAbstractButton* botao = tecla == Qt::Key_I ? static_cast<QAbstractButton*>(m_ui->BtnIncluir)
                             : tecla == Qt::Key_A ? static_cast<QAbstractButton*>(m_ui->BtnAlterar)
                                                  : static_cast<QAbstractButton*>(m_ui->BtnVisualizar);
    if (!botao->isEnabled())
        return false;
    botao->click();
    return true;
}

void TUILocalizarEscolas::MoverLinha(int deslocamento)
{
    const int linhas = QuantidadeLinhas();
    if (linhas == 0)
        return;
    IrParaLinha(std::clamp(LinhaAtual() + deslocamento, 0, linhas - 1));
}

void TUILocalizarEscolas::IrParaLinha(int linha)
{
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    // With multiple selection the current row moves without choosing rows:
    // only Ctrl+click chooses.
    const auto modo = m_multipla ? QItemSelectionModel::NoUpdate
                                 : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    m_ui->DbgLocalizaEscola->selectionModel()->setCurrentIndex(m_modelo->index(linha, 0), modo);
}

int TUILocalizarEscolas::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

int TUILocalizarEscolas::LinhaAtual() const
{
    const QModelIndex atual = m_ui->DbgLocalizaEscola->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

int TUILocalizarEscolas::CodigoLinha(int linha) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(m_modelo->sourceModel());
    return dados ? dados->Valor(linha, QStringLiteral("CODIGOESCOLA")).toInt() : 0;
}

void TUILocalizarEscolas::EdtParametrosLocalizarChange()
{
    QLineEdit* edit = m_ui->EdtParametrosLocalizar;
    const int cursor = edit->cursorPosition();
    const QString maiusculas = Texto::MaiusculaWin1252(edit->text());
    if (maiusculas != edit->text()) {
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    }
    try {
        m_logica.FiltrarBuscaPorNome(maiusculas, m_base);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar a escola"));
    }
    IrParaLinha(0);
}

void TUILocalizarEscolas::BtnOkClick()
{
    if (QuantidadeLinhas() == 0) {
        reject();
        return;
    }
    TCursorEspera espera;
    try {
        const auto ler = [this](int linha) {
            return m_logica.RecuperarEscola(CodigoLinha(linha), m_carregarListas, true, true);
        };
        if (!m_multipla) {
            m_escola = ler(LinhaAtual());
        } else {
            m_escolas = std::make_unique<TListaEscolas>();
            QList<int> linhas;
            for (const QModelIndex& indice : m_ui->DbgLocalizaEscola->selectionModel()->selectedRows())
                linhas.append(indice.row());
            if (linhas.isEmpty())
                linhas.append(LinhaAtual());
            std::sort(linhas.begin(), linhas.end());
            for (int linha : linhas)
                m_escolas->Adiciona(ler(linha));
        }
    } catch (const std::exception& erro) {
        m_escola.reset();
        m_escolas.reset();
        TMensagem::ErroInesperado(erro, QStringLiteral("carregar a escola"));
        return;
    }
    accept();
}

void TUILocalizarEscolas::Cadastrar(EnAcao::Valores acao, int codigo)
{
    TCursorEspera espera;
    try {
        m_logica.CadastrarEscola(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}

void TUILocalizarEscolas::Recarregar()
{
    if (TOrigemDados* origem = m_logica.OrigemDados(1)) {
        try {
            origem->Atualiza();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("localizar a escola"));
        }
    }
}

void TUILocalizarEscolas::BtnIncluirClick()
{
    Cadastrar(EnAcao::Inclusao, 0);
    Recarregar();
}

void TUILocalizarEscolas::BtnAlterarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Alteracao, CodigoLinha(LinhaAtual()));
    Recarregar();
}

void TUILocalizarEscolas::BtnVisualizarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Visualizacao, CodigoLinha(LinhaAtual()));
}
