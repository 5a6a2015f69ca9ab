#pragma once
// EnModeloCertidao: model of a civil certificate. The database keeps its code.
#include <QStringList>

namespace EnModeloCertidao {

enum Valores : quint8 {
    NenhumModeloCertidao = 0,
    ModeloAntigo = 1,
    ModeloNovo = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToModeloCertidao(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToModeloCertidao(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnModeloCertidao
