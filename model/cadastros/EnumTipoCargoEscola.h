#pragma once
// EnTipoCargoEscola: kind of post of a staff member's link to a school: the link's
// post name read back with StrToTipoCargoEscola.
#include <QStringList>

namespace EnTipoCargoEscola {

enum Valores : quint8 {
    NenhumTipoCargoEscola = 0,
    Diretor = 1,
    OutroCargo = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 2 for any other text.
Valores StrToTipoCargoEscola(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToTipoCargoEscola(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnTipoCargoEscola
