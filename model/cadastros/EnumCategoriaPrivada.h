#pragma once
// EnCategoriaPrivada: category of a private school.
#include <QStringList>

namespace EnCategoriaPrivada {

enum Valores : quint8 {
    NenhumaCategoria = 0,
    Particular = 1,
    Comunitaria = 2,
    Confessional = 3,
    Filantropica = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToCategoriaPrivada(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToCategoriaPrivada(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnCategoriaPrivada
