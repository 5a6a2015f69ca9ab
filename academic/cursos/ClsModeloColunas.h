#pragma once
// The fields of a data source that a search grid shows, in the grid's order
// and with their captions: a proxy over the data source's model that maps
// each shown column to its field by name (fields are found again after every
// refresh, which may reset the model).
#include <QAbstractProxyModel>
#include <QStringList>

class TModeloColunas : public QAbstractProxyModel {
    Q_OBJECT
public:
    struct TColuna {
        QString Campo;
        QString Titulo;
    };
    TModeloColunas(const QList<TColuna>& colunas, QObject* pai = nullptr);

    void setSourceModel(QAbstractItemModel* origem) override;
    // The source row of a grid row is the same row.
    QModelIndex index(int linha, int coluna, const QModelIndex& pai = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& indice) const override;
    QModelIndex mapFromSource(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

private:
    void Mapear();

    QList<TColuna> m_colunas;
    QList<int> m_origens;  // source column of each shown column, -1 when absent
};
