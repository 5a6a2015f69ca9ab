#pragma once
// EnTransporteMunicipal: kind of municipal transport of a student. The database keeps its text.
#include <QStringList>

namespace EnTransporteMunicipal {

enum Valores : quint8 {
    NenhumTransporteMunicipal = 0,
    Passe = 1,
    Veiculo = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTransporteMunicipal(const QString& texto);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnTransporteMunicipal
