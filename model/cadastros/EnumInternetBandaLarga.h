#pragma once
// EnInternetBandaLarga: the school has broadband internet.
// -1 (the byte 255) means not informed; 0 is the answer "NÃO".
#include <QStringList>

namespace EnInternetBandaLarga {

enum Valores : quint8 {
    Nao = 0,
    Sim = 1,
    NaoInformado = 255,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 255 for any other text.
Valores StrToInternetBandaLarga(const QString& texto);
// The census code: the value read as a signed byte (255 gives -1).
int ToCodigo(Valores valor);
// The value of a listed census code; 255 for any other code.
Valores CodigoToInternetBandaLarga(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnInternetBandaLarga
