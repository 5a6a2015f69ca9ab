#pragma once
// The ORDER BY of a data source: the database fields of grid column
// templates, each ascending or descending. Only field names (or column
// numbers) and the two directions ever reach the SQL text.
#include <QList>
#include <QString>

struct TOrdenacao {
    struct TItem {
        QString Campo;  // the field a column template binds, or a column number
        bool Crescente = true;
        bool operator==(const TItem&) const = default;
    };
    QList<TItem> Itens;

    TOrdenacao() = default;
    // One column template's field.
    static TOrdenacao PorCampo(const QString& campo, bool crescente = true);
    // The text form "CAMPO [ASC|DESC], ..." (case ignored). Anything else
    // raises Excecao: an order is never free SQL.
    static TOrdenacao DeTexto(const QString& texto);

    bool Vazia() const { return Itens.isEmpty(); }
    // "CAMPO ASC, OUTRO DESC"; empty when there is no item.
    QString Texto() const;
    // " ORDER BY ...", or nothing when empty.
    QString ClausulaOrderBy() const;

    bool operator==(const TOrdenacao&) const = default;
};
