#pragma once
// EnTipoTransporte: public body responsible for a student's school transport. The
// database keeps its text.
#include <QStringList>

namespace EnTipoTransporte {

enum Valores : quint8 {
    NenhumTipoTransporte = 0,
    TransporteEstadual = 1,
    TransporteMunicipalPublico = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTipoTransporte(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToTipoTransporte(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnTipoTransporte
