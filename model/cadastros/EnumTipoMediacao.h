#pragma once
// EnTipoMediacao: didactic-pedagogical mediation of a class. The database keeps the
// census code.
#include <QStringList>

namespace EnTipoMediacao {

enum Valores : quint8 {
    NenhumTipoMediacao = 0,
    Presencial = 1,
    SemiPresencial = 2,
    Distancia = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTipoMediacao(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToTipoMediacao(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();
// The one text offered to AEE and complementary classes: "PRESENCIAL".
QStringList ListaPresencial();

}  // namespace EnTipoMediacao
