#pragma once
// EnRedeLocal: local network linking the computers.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnRedeLocal {

enum Valores : quint8 {
    NenhumRedeLocal = 0,
    RedeACabo = 1,
    RedeWireless = 2,
    RedeSemRede = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToRedeLocal(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnRedeLocal
