#pragma once
// EnEquipamentoInternet: equipment the students use to reach the internet.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnEquipamentoInternet {

enum Valores : quint8 {
    NenhumEquipamentoInternet = 0,
    EquipamentosDaEscola = 1,
    EquipamentosPessoais = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToEquipamentoInternet(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnEquipamentoInternet
