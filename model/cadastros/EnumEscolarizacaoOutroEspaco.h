#pragma once
// EnEscolarizacaoOutroEspaco: schooling of a student outside the school. A new student
// receives none (1); any unknown census code reads as 1 too.
#include <QStringList>

namespace EnEscolarizacaoOutroEspaco {

enum Valores : quint8 {
    NenhumaEscolarizacao = 0,
    NaoRecebe = 1,
    EmHospital = 2,
    EmDomicilio = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToEscolarizacaoOutroEspaco(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 1 for any other code.
Valores CodigoToEscolarizacaoOutroEspaco(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnEscolarizacaoOutroEspaco
