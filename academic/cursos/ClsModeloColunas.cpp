/*
 * Shows chosen columns of another model under their own captions and order, with the rows left as
 * they are. Mapear looks up where each field stands in the source, and the index mapping reads
 * that list. Signals from the source are passed on in before and after pairs, with the lookup
 * repeated inside resets and layout changes, so views do not read old positions.
 */
#include "ClsModeloColunas.h"

TModeloColunas::TModeloColunas(const QList<TColuna>& colunas, QObject* pai)
    : QAbstractProxyModel(pai), m_colunas(colunas)
{
}

void TModeloColunas::setSourceModel(QAbstractItemModel* origem)
{
    // Cuts the links to the old source before the base class takes the new one; otherwise both
    // would drive this model's rows.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    beginResetModel();
    QAbstractProxyModel::setSourceModel(origem);
    Mapear();
    endResetModel();
    if (!origem)
        return;
    connect(origem, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(origem, &QAbstractItemModel::modelReset, this, [this] {
        Mapear();
        endResetModel();
    });
    connect(origem, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int de, int ate) { beginInsertRows({}, de, ate); });
    connect(origem, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(origem, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int de, int ate) { beginRemoveRows({}, de, ate); });
    connect(origem, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(origem, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(origem, &QAbstractItemModel::layoutChanged, this, [this] {
        Mapear();
        emit layoutChanged();
    });
    connect(origem, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
        // Neighbouring source columns may be shown far apart or in reverse, so the whole width of
        // the changed rows is reported.
        emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
    });
}

// Keeps one entry per shown column, ignoring case and taking the first match. Showing NOME, CODIGO
// over a source with CODIGO, NOME gives 1, 0.
void TModeloColunas::Mapear()
{
    m_origens.clear();
    QAbstractItemModel* origem = sourceModel();
    for (const TColuna& coluna : m_colunas) {
        int achada = -1;
        for (int c = 0; origem && c < origem->columnCount(); ++c)
            if (origem->headerData(c, Qt::Horizontal).toString().compare(coluna.Campo, Qt::CaseInsensitive) == 0) {
                achada = c;
                break;
            }
        m_origens << achada;
    }
}

QModelIndex TModeloColunas::index(int linha, int coluna, const QModelIndex& pai) const
{
    if (pai.isValid() || linha < 0 || coluna < 0 || linha >= rowCount() || coluna >= columnCount())
        return {};
    return createIndex(linha, coluna);
}

int TModeloColunas::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int TModeloColunas::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

// A column whose field is absent still counts and keeps its caption, but maps to an invalid index.
QModelIndex TModeloColunas::mapToSource(const QModelIndex& indice) const
{
    if (!indice.isValid() || !sourceModel() || indice.column() >= m_origens.size() || m_origens[indice.column()] < 0)
        return {};
    return sourceModel()->index(indice.row(), m_origens[indice.column()]);
}

QModelIndex TModeloColunas::mapFromSource(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return {};
    // A source column that is not shown yields -1, hence an invalid index; one shown twice maps to
    // its first place.
    const int coluna = int(m_origens.indexOf(indice.column()));
    return coluna < 0 ? QModelIndex() : index(indice.row(), coluna);
}

QVariant TModeloColunas::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < m_colunas.size())
        return m_colunas[secao].Titulo;
    return QAbstractProxyModel::headerData(secao, orientacao, papel);
}

bool TModeloColunas::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && sourceModel() && sourceModel()->canFetchMore({});
}

void TModeloColunas::fetchMore(const QModelIndex& pai)
{
    if (!pai.isValid() && sourceModel())
        sourceModel()->fetchMore({});
}
