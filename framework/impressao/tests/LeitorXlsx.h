#pragma once
// Reads an .xlsx back for the tests: the zip's entries, the first sheet's
// cells with their values and styles, and the column widths.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace LeitorXlsx {

// Every entry of the zip by name; empty when the file is not a zip.
QMap<QString, QByteArray> Entradas(const QString& arquivo);

struct TEstilo {
    bool Negrito = false;
    QString CorFundo;  // the solid fill's colour, "FFC0C0C0"
    QString Formato;   // the number format's code ("General" when none)
};

struct TCelula {
    QString Tipo;   // "s" shared string, "n" number, "str", "inlineStr"
    QString Valor;  // the text of a string, the number as written
    TEstilo Estilo;
};

struct TPlanilha {
    QString Nome;
    QMap<QString, TCelula> Celulas;  // by reference, "A1"
    QList<double> Larguras;          // of the columns from A on
};

// The first sheet of the workbook.
TPlanilha Ler(const QString& arquivo);

}
