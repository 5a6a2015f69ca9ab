#pragma once
// EnTurno: shift of a class or an enrolment. The database keeps its text.
#include <QStringList>

namespace EnTurno {

enum Valores : quint8 {
    NenhumTurno = 0,
    Matutino = 1,
    Vespertino = 2,
    Noturno = 3,
    Integral = 4,
    Alternado = 5,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTurno(const QString& texto);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnTurno
