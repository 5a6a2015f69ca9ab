#pragma once
// What a query grid shows of its data set: one column per field that has a
// template in the module's column list, in the data set's field order, with
// the template's title and width. Rows, packets and the current row stay the
// data set's; this model only chooses and names the columns, and carries
// the look of the titles (the order column bold, filtered columns coloured).
#include "ClsConjuntoDados.h"
#include "NxqListaColunas.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>

#include <optional>
#include <vector>

class TConjuntoDados;

class TModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TColuna {
        TColunaGrade Modelo;      // copied from the template
        QString Titulo;           // the title shown (a window may rename it for a while)
        int IndiceCampo = -1;     // the field's position in the data set
        bool Negrito = false;
        std::optional<QColor> CorTitulo;
    };

    explicit TModeloGrade(QObject* pai = nullptr);
    ~TModeloGrade() override;

    void SetDados(TConjuntoDados* dados);
    TConjuntoDados* Dados() const { return m_dados; }

    // Clears the columns, then appends one per field of the data set that
    // has a template, in field order; the title equal to `tituloOrdem` is bold.
    void MontarColunas(const TListaColunas& lista, const QString& tituloOrdem = QString());
    void LimparColunas();

    int QuantidadeColunas() const { return int(m_colunas.size()); }
    const TColuna& Coluna(int i) const { return m_colunas.at(size_t(i)); }
    // The first column of that field or title; -1 when none.
    int ColunaPorCampo(const QString& campo) const;
    int ColunaPorTitulo(const QString& titulo) const;

    void SetNegrito(int coluna, bool negrito);
    void SetTitulo(int coluna, const QString& titulo);
    void SetCorTitulo(int coluna, std::optional<QColor> cor);
    // The type the titles are drawn in (the grid's): a bold title is this
    // type made bold, so the width measured for it is the width drawn.
    void SetFonteTitulos(const QFont& fonte);

    // The value of a column at a row (null outside the rows).
    QVariant Valor(int linha, int coluna) const;
    // The data set's type of a column's field (QMetaType id; 0 when unknown).
    int TipoCampo(int coluna) const;

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

private:
    void LocalizarCampos();

    QPointer<TConjuntoDados> m_dados;
    std::vector<TColuna> m_colunas;
    QList<QMetaObject::Connection> m_conexoes;
    QFont m_fonteTitulos;
};
