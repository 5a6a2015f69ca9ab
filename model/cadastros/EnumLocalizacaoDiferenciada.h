#pragma once
// EnLocalizacaoDiferenciada: differentiated location of a person's residence. The values are
// the census codes. The school has its own texts
// (EnLocalizacaoDiferenciadaEscola).
#include <QStringList>

namespace EnLocalizacaoDiferenciada {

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
Valores StrToLocalizacaoDiferenciada(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToLocalizacaoDiferenciada(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnLocalizacaoDiferenciada
