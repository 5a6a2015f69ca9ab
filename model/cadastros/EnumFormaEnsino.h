#pragma once
// EnFormaEnsino: how the teaching is organised.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnFormaEnsino {

enum Valores : quint8 {
    NenhumFormaEnsino = 0,
    FormaSerieAno = 1,
    FormaSemestral = 2,
    FormaCiclos = 3,
    FormaNaoSeriado = 4,
    FormaModulos = 5,
    FormaAlternancia = 6,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToFormaEnsino(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnFormaEnsino
