#pragma once
// EnDiaSemana: weekday of a class's weekly lessons, Sunday first.
#include <QStringList>

namespace EnDiaSemana {

enum Valores : quint8 {
    NenhumDia = 0,
    Domingo = 1,
    Segunda = 2,
    Terca = 3,
    Quarta = 4,
    Quinta = 5,
    Sexta = 6,
    Sabado = 7,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToDiaSemana(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToDiaSemana(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnDiaSemana
