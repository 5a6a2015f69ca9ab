/*
 * Helpers for screens that find a staff member in a grid. TModelo stands between the data and the
 * grid, showing titles in place of field names and hiding chosen columns; Ligar joins the three.
 * The free functions move the current row, turn typed text into capitals and click buttons from
 * Ctrl shortcuts. TCursorEspera shows the wait cursor for as long as the object lives.
 */
#include "UntLocalizacaoServidores.h"

#include "ClsTexto.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

namespace LocalizacaoServidores {

TModelo::TModelo(QMap<QString, QString> titulos, QStringList ocultos, QObject* pai)
    : QIdentityProxyModel(pai), m_titulos(std::move(titulos)), m_ocultos(std::move(ocultos))
{
    // A reset or a new layout can change the columns, so the hiding is applied again after either.
    connect(this, &QAbstractItemModel::modelReset, this, &TModelo::OcultarColunas);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TModelo::OcultarColunas);
}

QVariant TModelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
        const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
        if (m_titulos.contains(campo))
            return m_titulos.value(campo);
    }
    return QIdentityProxyModel::headerData(secao, orientacao, papel);
}

void TModelo::Ligar(QTableView* grade, QAbstractItemModel* origem)
{
    m_grade = grade;
    if (origem)
        setSourceModel(origem);
    grade->setModel(this);
    // The reset raised by setSourceModel comes before the grid has this model, so the columns are
    // hidden again here.
    OcultarColunas();
}

QVariant TModelo::Valor(int linha, const QString& campo) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(sourceModel());
    // The proxy keeps the source's row numbers, so linha serves for both. A source that is not a
    // TConjuntoDados gives an invalid value.
    if (!dados || linha < 0 || linha >= rowCount())
        return QVariant();
    return dados->Valor(linha, campo);
}

void TModelo::OcultarColunas()
{
    if (!m_grade || !sourceModel())
        return;
    for (int coluna = 0; coluna < sourceModel()->columnCount(); ++coluna) {
        // Asks the source, not this model, whose headerData may answer with the title; m_ocultos
        // is compared with field names.
        const QString campo = sourceModel()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        m_grade->setColumnHidden(coluna, m_ocultos.contains(campo));
    }
}

int LinhaAtual(const QTableView* grade)
{
    const QModelIndex atual = grade->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

void IrParaLinha(QTableView* grade, int linha)
{
    QAbstractItemModel* modelo = grade->model();
    if (!modelo || linha < 0 || linha >= modelo->rowCount())
        return;
    // The first visible column: the hidden codes cannot hold the current cell.
    int coluna = 0;
    // Stops at the last column even if that one is hidden too.
    while (coluna < modelo->columnCount() - 1 && grade->isColumnHidden(coluna))
        ++coluna;
    grade->selectionModel()->setCurrentIndex(modelo->index(linha, coluna),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void MoverLinha(QTableView* grade, int deslocamento)
{
    const int linhas = grade->model() ? grade->model()->rowCount() : 0;
    if (linhas == 0)
        return;
    // With 10 rows, moving 5 down from row 8 stops at row 9. The return above matters because
    // clamp needs an upper limit no lower than 0.
    IrParaLinha(grade, std::clamp(LinhaAtual(grade) + deslocamento, 0, linhas - 1));
}

QString Maiusculas(QLineEdit* edit)
{
    const QString maiusculas = Texto::MaiusculaWin1252(edit->text());
    // setText moves the cursor to the end, so it is called only on a change and the position is
    // put back.
    if (maiusculas != edit->text()) {
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    }
    return maiusculas;
}

bool Atalho(const QKeyEvent* tecla, const QMap<int, QAbstractButton*>& botoes)
{
    // Ctrl must be the only modifier: Ctrl+Shift with the same key does not count.
    if (tecla->modifiers() != Qt::ControlModifier || !botoes.contains(tecla->key()))
        return false;
    QAbstractButton* botao = botoes.value(tecla->key());
    if (tecla->type() == QEvent::KeyPress && botao && botao->isEnabled())
        botao->click();
    // True means the key is one of the shortcuts, even when its button is disabled or the event is
    // not a press.
    return true;
}

TCursorEspera::TCursorEspera()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

TCursorEspera::~TCursorEspera()
{
    // Qt stacks override cursors, so each set needs exactly one restore; nested objects keep the
    // wait cursor until the outermost ends.
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace LocalizacaoServidores
