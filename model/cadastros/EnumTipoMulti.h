#pragma once
// EnTipoMulti: role of a class in a multi-grade group; 0 is not a multi-grade class.
// The database keeps its text.
#include <QStringList>

namespace EnTipoMulti {

enum Valores : quint8 {
    NenhumTipoMulti = 0,
    MultiPrincipal = 1,
    MultiDependente = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTipoMulti(const QString& texto);

}  // namespace EnTipoMulti
