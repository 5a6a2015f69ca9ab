/*
 * Maps each grid column to a field position in the data set and reads values and types through it,
 * keeping no rows of its own. The data set's resets and row insertions are passed on as this
 * model's own. SetDados comes first and leaves no columns; MontarColunas then builds them from the
 * fields, and each later reset of the data set only looks their positions up again.
 */
#include "NxqModeloGrade.h"

#include "ClsConjuntoDados.h"

#include <QFont>

TModeloGrade::TModeloGrade(QObject* pai) : QAbstractTableModel(pai) {}

TModeloGrade::~TModeloGrade() = default;

void TModeloGrade::SetDados(TConjuntoDados* dados)
{
    beginResetModel();
    // Without this a data set no longer shown would still reset this model or insert rows into it.
    for (const auto& c : m_conexoes)
        disconnect(c);
    m_conexoes.clear();
    m_dados = dados;
    m_colunas.clear();
    if (dados) {
        // The data set re-runs its query as one reset; its fields are found
        // again by name before this model announces the reset.
        m_conexoes << connect(dados, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        m_conexoes << connect(dados, &QAbstractItemModel::modelReset, this, [this] {
            LocalizarCampos();
            endResetModel();
        });
        // Row numbers pass through unchanged, because both models have the same rows in the same
        // order.
        m_conexoes << connect(dados, &QAbstractItemModel::rowsAboutToBeInserted, this,
                              [this](const QModelIndex&, int inicio, int fim) { beginInsertRows({}, inicio, fim); });
        m_conexoes << connect(dados, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        // Qt clears QPointers before it emits destroyed, so m_dados is already null here and the
        // row count is 0; the columns go too, leaving an empty grid.
        m_conexoes << connect(dados, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_colunas.clear();
            endResetModel();
        });
    }
    endResetModel();
}

void TModeloGrade::MontarColunas(const TListaColunas& lista, const QString& tituloOrdem)
{
    beginResetModel();
    m_colunas.clear();
    if (m_dados) {
        // The data set's field order decides, not the template order. With fields A, B, C and
        // templates for C and A, the columns are A (IndiceCampo 0) and C (IndiceCampo 2).
        for (int i = 0; i < m_dados->QuantidadeCampos(); ++i) {
            const TColunaGrade* modelo = lista.ColunaPorCampo(m_dados->NomeCampo(i));
            if (!modelo)
                continue;
            TColuna c;
            c.Modelo = *modelo;
            // A separate copy of the title, so that SetTitulo changes what is shown and leaves the
            // template's title alone.
            c.Titulo = modelo->Titulo;
            c.IndiceCampo = i;
            // Templates that share the order title are all bold; an empty order title makes none
            // bold.
            c.Negrito = !tituloOrdem.isEmpty() && modelo->Titulo == tituloOrdem;
            m_colunas.push_back(std::move(c));
        }
    }
    endResetModel();
}

void TModeloGrade::LimparColunas()
{
    beginResetModel();
    m_colunas.clear();
    endResetModel();
}

// Only the positions are refreshed. A field that appears for the first time in the new result gets
// no column until MontarColunas runs again.
void TModeloGrade::LocalizarCampos()
{
    if (!m_dados)
        return;
    for (TColuna& c : m_colunas)
        c.IndiceCampo = m_dados->IndiceCampo(c.Modelo.Campo);
}

int TModeloGrade::ColunaPorCampo(const QString& campo) const
{
    for (int i = 0; i < QuantidadeColunas(); ++i)
        if (m_colunas[size_t(i)].Modelo.Campo == campo)
            return i;
    return -1;
}

int TModeloGrade::ColunaPorTitulo(const QString& titulo) const
{
    // Compares the template's title, not the shown one, so a column renamed by SetTitulo is still
    // found by its original title.
    for (int i = 0; i < QuantidadeColunas(); ++i)
        if (m_colunas[size_t(i)].Modelo.Titulo == titulo)
            return i;
    return -1;
}

void TModeloGrade::SetNegrito(int coluna, bool negrito)
{
    // An unchanged state returns early, which spares the header a needless repaint.
    if (coluna < 0 || coluna >= QuantidadeColunas() || m_colunas[size_t(coluna)].Negrito == negrito)
        return;
    m_colunas[size_t(coluna)].Negrito = negrito;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void TModeloGrade::SetTitulo(int coluna, const QString& titulo)
{
    if (coluna < 0 || coluna >= QuantidadeColunas())
        return;
    m_colunas[size_t(coluna)].Titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void TModeloGrade::SetCorTitulo(int coluna, std::optional<QColor> cor)
{
    if (coluna < 0 || coluna >= QuantidadeColunas() || m_colunas[size_t(coluna)].CorTitulo == cor)
        return;
    m_colunas[size_t(coluna)].CorTitulo = cor;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void TModeloGrade::SetFonteTitulos(const QFont& fonte)
{
    m_fonteTitulos = fonte;
    // With no columns the last section would be -1, which is no valid range to announce.
    if (QuantidadeColunas() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, QuantidadeColunas() - 1);
}

QVariant TModeloGrade::Valor(int linha, int coluna) const
{
    if (!m_dados || coluna < 0 || coluna >= QuantidadeColunas())
        return QVariant();
    // The column is checked here; the row goes to the data set as it is.
    return m_dados->Valor(linha, m_colunas[size_t(coluna)].IndiceCampo);
}

int TModeloGrade::TipoCampo(int coluna) const
{
    if (!m_dados || coluna < 0 || coluna >= QuantidadeColunas())
        return 0;
    return m_dados->TipoCampo(m_colunas[size_t(coluna)].IndiceCampo);
}

int TModeloGrade::rowCount(const QModelIndex& pai) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return pai.isValid() || !m_dados ? 0 : m_dados->rowCount();
}

int TModeloGrade::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : QuantidadeColunas();
}

QVariant TModeloGrade::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return QVariant();
    const QVariant valor = Valor(indice.row(), indice.column());
    if (papel == Qt::DisplayRole)
        return TConjuntoDados::TextoExibicao(valor);
    // These roles give the typed value, for callers that compare or compute rather than show text.
    if (papel == Qt::EditRole || papel == Qt::UserRole)
        return valor;
    return QVariant();
}

QVariant TModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= QuantidadeColunas())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const TColuna& c = m_colunas[size_t(secao)];
    switch (papel) {
    case Qt::DisplayRole:
        return c.Titulo;
    case Qt::FontRole: {
        QFont fonte = m_fonteTitulos;
        // Set in both cases, so a title that is not marked is drawn in normal weight even when the
        // grid's own font is bold.
        fonte.setBold(c.Negrito);
        return fonte;
    }
    case Qt::ForegroundRole:
        // An empty value leaves the header its default colour.
        return c.CorTitulo ? QVariant(*c.CorTitulo) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags TModeloGrade::flags(const QModelIndex& indice) const
{
    // Leaves out the editable flag, so cells can be selected but not changed.
    return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Paging is left to the data set. The rows it adds come back through the insertion signals
// connected in SetDados, which is how the view learns of them.
bool TModeloGrade::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && m_dados && m_dados->canFetchMore(pai);
}

void TModeloGrade::fetchMore(const QModelIndex& pai)
{
    // canFetchMore also covers the missing data set, so the pointer needs no test of its own here.
    if (canFetchMore(pai))
        m_dados->fetchMore(pai);
}
