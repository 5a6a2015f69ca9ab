#pragma once
// EnTipoDiario: how a discipline is kept in the class diary. The texts are
// also the values of the column TIPODIARIO and of the diary files.
#include <QStringList>

namespace EnTipoDiario {

enum Valores : quint8 {
    NenhumTipoDiario = 0,
    TipoDiarioPrincipal = 1,
    TipoDiarioIndividual = 2,
    TipoDiarioConjunta = 3,
};

// Empty for 0 and any value outside the table.
QString ToStr(Valores valor);
// Any other text gives 0.
Valores StrToTipoDiario(const QString& texto);
// The texts of 1 to 3.
QStringList Lista();

}  // namespace EnTipoDiario
