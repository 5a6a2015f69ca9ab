#pragma once
// EnLinguaEnsino: language in which the school teaches. The census codes are 1 for
// an indigenous language and 2 for Portuguese.
#include <QStringList>

namespace EnLinguaEnsino {

enum Valores : quint8 {
    LinguaIndigena = 0,
    LinguaPortuguesa = 1,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();
// 0 gives 1, 1 gives 2, any other value 0.
int ToCodigo(Valores valor);

}  // namespace EnLinguaEnsino
