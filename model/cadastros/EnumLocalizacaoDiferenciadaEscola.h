#pragma once
// EnLocalizacaoDiferenciadaEscola: differentiated location of the school (longer texts than the
// person's EnLocalizacaoDiferenciada).
#include <QStringList>

namespace EnLocalizacaoDiferenciadaEscola {

enum Valores : quint8 {
    NenhumaLocalizacaoDiferenciada = 0,
    AreaAssentamento = 1,
    TerraIndigena = 2,
    AreaQuilombola = 3,
    NaoEstaEmAreaDiferenciada = 7,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToLocalizacaoDiferenciadaEscola(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToLocalizacaoDiferenciadaEscola(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnLocalizacaoDiferenciadaEscola
