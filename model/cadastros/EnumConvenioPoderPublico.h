#pragma once
// EnConvenioPoderPublico: agreement of a private school with the public power.
#include <QStringList>

namespace EnConvenioPoderPublico {

enum Valores : quint8 {
    NenhumConvenio = 0,
    ConvenioEstadual = 1,
    ConvenioMunicipal = 2,
    ConvenioEstadualMunicipal = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToConvenioPoderPublico(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToConvenioPoderPublico(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnConvenioPoderPublico
