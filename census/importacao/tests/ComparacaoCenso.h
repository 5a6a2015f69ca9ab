#pragma once
// What an initial census file carries of its schools, compared between the
// database that exported it and one that imported it, table by table: the
// school and its census lists, the staff with their courses and items, the
// school's manager and his link, the students with their needs, resources,
// AEE services and transport. The file says which rows and columns: each
// person is found in the exporting database by the file's own key ("PROF"
// or "ALU" and the code) and in the importing one by the name the file
// gives; a column is compared where the file's line gives its value, and a
// list whole. Both databases are read through connections of their own.
#include <QString>
#include <QStringList>

namespace ComparacaoCenso {

struct TResultado {
    // "table key: column: exporting value | importing value", in file order.
    QStringList Diferencas;
    // "table key" of every row and list compared, so a caller sees that the
    // comparison looked at something.
    QStringList Comparados;
};

TResultado Comparar(const QString& arquivoCenso, const QString& bancoOrigem, const QString& bancoDestino);

}  // namespace ComparacaoCenso
