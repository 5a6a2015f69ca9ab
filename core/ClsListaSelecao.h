#pragma once
// What the select list of a SELECT names: each item's expression and the
// name its rows carry, so a field of a data source's order (an alias, a
// qualified column the list renames or names bare, a column number) is
// compared in WHERE by the expression behind it, never by a column of the
// same name.
#include <QList>
#include <QString>

namespace ListaSelecao {

struct TItem {
    QString Expressao;  // as written, trimmed
    QString Nome;       // the name the rows carry (a-to-z upper case, no quotes)
    // An aggregate or a window function: WHERE cannot compare it.
    bool Agregada = false;
};

struct TLista {
    QList<TItem> Itens;
    bool Curinga = false;  // a "*" or "X.*" among them: other names are the tables'
    bool Lida = false;     // the text was a SELECT whose list could be read
};

// The select list of the first SELECT of `consulta` (up to its FROM).
TLista Ler(const QString& consulta);

// The item a field of an order stands for: by its name, by its expression
// (a qualified column, also one the list names without its table), or by
// its number (1: the first); nullptr when none.
const TItem* Item(const TLista& lista, const QString& campo);

}  // namespace ListaSelecao
