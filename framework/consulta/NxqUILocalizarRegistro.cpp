/*
 * Runs a dialog in which the user searches a grid and picks one or more rows. Ligar joins the
 * controls, the data source and the options, and must come before the window is shown, since the
 * other methods use those controls. From then on the search text goes to Filtrar, OK to Escolher,
 * and the record buttons to Cadastrar followed by a reload; Descartar undoes a cancelled or failed
 * choice. The grid sees the source through an identity proxy, so row and column numbers are the
 * same on both sides.
 */
#include "NxqUILocalizarRegistro.h"

#include "ClsAjusteConteudo.h"
#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "ClsTexto.h"
#include "UntOrigemDados.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace {
// The source's field names become the captions given.
class TModeloBusca : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // A copy of its own: the grid still asks for captions while the window's
    // members are being destroyed.
    void SetTitulos(const QMap<QString, QString>& titulos) { m_titulos = titulos; }
    // Only the text of a column heading is replaced, and only when a caption is given for it. The
    // source model keeps the field names, and OcultarColunas depends on that.
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        const QVariant original = QIdentityProxyModel::headerData(secao, orientacao, papel);
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && m_titulos.contains(original.toString()))
            return m_titulos.value(original.toString());
        return original;
    }

private:
    QMap<QString, QString> m_titulos;
};

// Override cursors form a stack, so each one set must be restored once; the destructor does it on
// early returns and exceptions as well.
struct TCursorEspera {
    TCursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

TUILocalizarRegistro::TUILocalizarRegistro(QWidget* pai)
    : QDialog(pai), m_modelo(new TModeloBusca(this))
{
}

TUILocalizarRegistro::~TUILocalizarRegistro()
{
    // The grid and its model outlive this part of the window: their signals
    // must no longer reach it.
    m_modelo->disconnect(this);
    if (m_controles.Grade && m_controles.Grade->selectionModel())
        m_controles.Grade->selectionModel()->disconnect(this);
}

// Meant to be called once: a second call would connect the signals again and run each action
// twice. Incluir may be null, but Alterar and Visualizar are used without a test.
void TUILocalizarRegistro::Ligar(const TControles& controles, TOrigemDados* origem, TOpcoes opcoes)
{
    m_controles = controles;
    m_opcoes = std::move(opcoes);
    m_origem = origem;
    static_cast<TModeloBusca*>(m_modelo)->SetTitulos(m_opcoes.Titulos);
    if (m_origem)
        m_modelo->setSourceModel(m_origem->DataSource());
    QTableView* grade = m_controles.Grade;
    // setModel gives the grid a new selection model, so the connection to selectionChanged has to
    // come after it. The view also hears of a reset before OcultarColunas does, as slots run in
    // the order they were connected.
    grade->setModel(m_modelo);
    if (m_opcoes.Multipla)
        grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    OcultarColunas();
    // Rows of two schools may differ in the school's name alone, far along
    // it: the columns grow to what they hold and the window to the columns.
    AjusteConteudo::AcompanharComJanela(grade);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarRegistro::OcultarColunas);
    connect(m_modelo, &QAbstractItemModel::layoutChanged, this, &TUILocalizarRegistro::OcultarColunas);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarRegistro::AtualizarBotoes);
    connect(grade->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TUILocalizarRegistro::AtualizarBotoes);

    connect(m_controles.Busca, &QLineEdit::textEdited, this, &TUILocalizarRegistro::BuscaAlterada);
    connect(m_controles.Ok, &QPushButton::clicked, this, &TUILocalizarRegistro::BtnOkClick);
    connect(m_controles.Cancelar, &QPushButton::clicked, this, &TUILocalizarRegistro::Cancelar);
    connect(grade, &QAbstractItemView::doubleClicked, this, &TUILocalizarRegistro::BtnOkClick);
    if (m_controles.Incluir)
        connect(m_controles.Incluir, &QAbstractButton::clicked, this, [this] { AbrirCadastro(EnAcao::Inclusao); });
    connect(m_controles.Alterar, &QAbstractButton::clicked, this, [this] { AbrirCadastro(EnAcao::Alteracao); });
    connect(m_controles.Visualizar, &QAbstractButton::clicked, this,
            [this] { AbrirCadastro(EnAcao::Visualizacao); });

    // The form sees its keys before its controls do.
    m_controles.Busca->installEventFilter(this);
    if (m_opcoes.TeclasNaGrade)
        grade->installEventFilter(this);
    // The dialog watches itself too, so a shortcut that a control leaves unhandled and passes up
    // to the window still works.
    installEventFilter(this);
}

void TUILocalizarRegistro::SetTitulo(const QString& titulo)
{
    if (m_controles.Titulo)
        m_controles.Titulo->setText(titulo);
}

// Asks the source and not the proxy for the names, because the proxy answers with captions. A
// field in Ocultos is hidden even if it has a caption; with OcultarSemTitulo one without a caption
// is hidden as well.
void TUILocalizarRegistro::OcultarColunas()
{
    QAbstractItemModel* origem = m_modelo->sourceModel();
    if (!origem || !m_controles.Grade)
        return;
    for (int coluna = 0; coluna < origem->columnCount(); ++coluna) {
        const QString campo = origem->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        const bool oculta = m_opcoes.Ocultos.contains(campo) ||
                            (m_opcoes.OcultarSemTitulo && !m_opcoes.Titulos.contains(campo));
        m_controles.Grade->setColumnHidden(coluna, oculta);
    }
}

void TUILocalizarRegistro::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_controles.Incluir)
        m_controles.Incluir->setEnabled(TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
    IrParaLinha(0);
    m_controles.Busca->setFocus();
}

void TUILocalizarRegistro::AtualizarBotoes()
{
    if (!m_controles.Grade)
        return;
    // The record buttons act on a single row: with multiple selection, none or one selected leaves
    // them available, two turn them off.
    const bool umaSo = !m_opcoes.Multipla || m_controles.Grade->selectionModel()->selectedRows().size() < 2;
    m_controles.Alterar->setEnabled(umaSo && TemPermissao(QStringLiteral("Alterar")));
    m_controles.Visualizar->setEnabled(umaSo && TemPermissao(QStringLiteral("Visualizar")));
}

bool TUILocalizarRegistro::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() == Qt::ControlModifier) {
        QAbstractButton* botao = tecla->key() == Qt::Key_I   ? m_controles.Incluir
                                 : tecla->key() == Qt::Key_A ? m_controles.Alterar
                                 : tecla->key() == Qt::Key_S ? m_controles.Visualizar
                                                             : nullptr;
        if (botao) {
            // Qt sends ShortcutOverride before KeyPress. Accepting the first makes the key arrive
            // as a KeyPress instead of firing a shortcut, and clicking only on the second gives
            // one click per stroke. The key is consumed even when the button is disabled, so
            // Ctrl+A does not select the search text.
            if (evento->type() == QEvent::KeyPress && botao->isEnabled())
                botao->click();
            evento->accept();
            return true;
        }
    }
    // The arrows in the search text move the grid's row, not the caret.
    if (objeto == m_controles.Busca && evento->type() == QEvent::KeyPress &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
        MoverLinha(tecla->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

int TUILocalizarRegistro::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

int TUILocalizarRegistro::LinhaAtual() const
{
    const QModelIndex atual = m_controles.Grade->currentIndex();
    // Row 0 stands in when there is no current cell. On an empty grid that row does not exist, and
    // Valor answers it with a null value.
    return atual.isValid() ? atual.row() : 0;
}

// The selected rows, or the current one if none is selected, in grid order: rows clicked as 7 and
// then 2 come back as 2, 7. An empty grid gives row 0, so callers check the row count first, as
// BtnOkClick does.
QList<int> TUILocalizarRegistro::LinhasEscolhidas() const
{
    QList<int> linhas;
    for (const QModelIndex& indice : m_controles.Grade->selectionModel()->selectedRows())
        linhas.append(indice.row());
    if (linhas.isEmpty())
        linhas.append(LinhaAtual());
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

QVariant TUILocalizarRegistro::Valor(int linha, const QString& campo) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(m_modelo->sourceModel());
    if (!dados || linha < 0 || linha >= QuantidadeLinhas())
        return QVariant();
    return dados->Valor(linha, campo);
}

qint64 TUILocalizarRegistro::CodigoLinha(int linha) const
{
    // A null value or a row out of range gives 0, the same code AbrirCadastro passes for a new
    // record.
    return Valor(linha, m_opcoes.CampoCodigo).toLongLong();
}

void TUILocalizarRegistro::MoverLinha(int deslocamento)
{
    const int linhas = QuantidadeLinhas();
    // Stops at both ends: in five rows, one down from row 4 stays at 4. The test above is needed
    // because std::clamp requires the lower bound not to exceed the upper, and no rows would give
    // 0 and -1.
    if (linhas > 0)
        IrParaLinha(std::clamp(LinhaAtual() + deslocamento, 0, linhas - 1));
}

void TUILocalizarRegistro::IrParaLinha(int linha)
{
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    // The first visible column: a hidden one cannot hold the current cell.
    QTableView* grade = m_controles.Grade;
    // With columns 0 and 1 of four hidden this stops at 2. The last column is the limit, even if
    // it is hidden too.
    int coluna = 0;
    while (coluna < m_modelo->columnCount() - 1 && grade->isColumnHidden(coluna))
        ++coluna;
    // With multiple selection the current row moves without choosing rows:
    // only Ctrl+click chooses.
    const auto modo = m_opcoes.Multipla ? QItemSelectionModel::NoUpdate
                                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    grade->selectionModel()->setCurrentIndex(m_modelo->index(linha, coluna), modo);
}

void TUILocalizarRegistro::BuscaAlterada()
{
    QLineEdit* edit = m_controles.Busca;
    QString texto = edit->text();
    if (m_opcoes.Maiusculas) {
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (maiusculas != texto) {
            // setText would leave the caret at the end while the user edits in the middle. It does
            // not emit textEdited, so this method is not entered again.
            const int cursor = edit->cursorPosition();
            edit->setText(maiusculas);
            edit->setCursorPosition(cursor);
        }
        texto = maiusculas;
    }
    try {
        Filtrar(texto);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, OperacaoLocalizar());
    }
    // The filter may have removed the current row, so the choice goes back to the first; with no
    // rows left IrParaLinha does nothing.
    IrParaLinha(0);
}

void TUILocalizarRegistro::BtnOkClick()
{
    // OK on an empty grid is a cancel.
    if (QuantidadeLinhas() == 0) {
        Cancelar();
        return;
    }
    TCursorEspera espera;
    try {
        // False keeps the window open for another choice. An exception also keeps it open, but
        // what was begun is discarded before the message; only success reaches accept.
        if (!Escolher())
            return;
    } catch (const std::exception& erro) {
        Descartar();
        TMensagem::ErroInesperado(erro, OperacaoCarregar());
        return;
    }
    accept();
}

void TUILocalizarRegistro::Cancelar()
{
    Descartar();
    reject();
}

// Changing and viewing need a row, a new record does not and gets code 0. After an inclusion or a
// change the grid is reloaded even if Cadastrar failed.
void TUILocalizarRegistro::AbrirCadastro(EnAcao::Valores acao)
{
    if (acao != EnAcao::Inclusao && QuantidadeLinhas() == 0)
        return;
    const qint64 codigo = acao == EnAcao::Inclusao ? 0 : CodigoLinha(LinhaAtual());
    try {
        // Both optionals live inside the try, so an exception ends the own unit and then restores
        // the cursor before the message is shown.
        std::optional<TCursorEspera> espera;
        if (m_opcoes.EsperaNoCadastro)
            espera.emplace();
        // What the user saves there stays saved, whatever the window that
        // opened this search does afterwards.
        std::optional<TUnidadePropria> propria;
        if (acao != EnAcao::Visualizacao)
            propria.emplace();
        Cadastrar(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
    // A record created or changed there shows up in the grid (read through
    // the opener's unit, back by now).
    if (acao != EnAcao::Visualizacao)
        Recarregar();
}

void TUILocalizarRegistro::Recarregar()
{
    if (!m_origem)
        return;
    // A failed reload is reported here and goes no further, so the window stays open.
    try {
        m_origem->Atualiza();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, OperacaoLocalizar());
    }
}
