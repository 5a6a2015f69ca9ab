#pragma once
// The colour legends of the query grids: categories of rows, each with a
// caption and a colour, shown as a button group beside the grid; the grid
// draws each row's text in the colour of its category. Entry 0 stands for
// all rows (black). Each module declares its legends, with the row test
// that puts a row in an entry, beside its columns; here is what they share.
#include "ClsCores.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct TEntradaLegenda {
    QString Titulo;
    Cores::TCor Cor = 0;
};

// A field of the row being drawn, by name.
using TCampoLinha = std::function<QVariant(const QString& campo)>;

namespace Legendas {
// The caption of an entry; a number outside the table gives entry 0's.
QString Titulo(const QList<TEntradaLegenda>& entradas, int entrada);
// The colour of an entry; 0 for entry 0 and for a number outside the table.
Cores::TCor Cor(const QList<TEntradaLegenda>& entradas, int entrada);
// The text of a field of the row, and whether it is "SIM" (the data
// sources' yes).
QString Texto(const TCampoLinha& campo, const char* nome);
bool Sim(const TCampoLinha& campo, const char* nome);
}
