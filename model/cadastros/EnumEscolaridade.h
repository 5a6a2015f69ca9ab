#pragma once
// EnEscolaridade: schooling of a staff member. The values are the census codes;
// the table (and the combo) runs 1, 2, 7, 6.
#include <QStringList>

namespace EnEscolaridade {

enum Valores : quint8 {
    NenhumaEscolaridade = 0,
    NaoConcluiuFundamental = 1,
    EscolaridadeFundamental = 2,
    EscolaridadeSuperior = 6,
    EscolaridadeMedio = 7,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToEscolaridade(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToEscolaridade(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnEscolaridade
