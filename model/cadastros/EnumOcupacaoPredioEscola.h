#pragma once
// EnOcupacaoPredioEscola: occupation of the school building.
#include <QStringList>

namespace EnOcupacaoPredioEscola {

enum Valores : quint8 {
    NenhumaOcupacao = 0,
    PredioProprio = 1,
    PredioAlugado = 2,
    PredioCedido = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToOcupacaoPredioEscola(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToOcupacaoPredioEscola(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnOcupacaoPredioEscola
