#pragma once
// EnSexo: sex of a person. The database keeps its text.
#include <QStringList>

namespace EnSexo {

enum Valores : quint8 {
    NenhumSexo = 0,
    SexoMasculino = 1,
    SexoFeminino = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToSexo(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToSexo(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnSexo
