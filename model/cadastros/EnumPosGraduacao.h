#pragma once
// EnPosGraduacao: post-graduation level of a staff member (census item).
#include <QStringList>

namespace EnPosGraduacao {

enum Valores : quint8 {
    NenhumaPosGraduacao = 0,
    Especializacao = 1,
    Mestrado = 2,
    Doutorado = 3,
    SemPosGraduacao = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToPosGraduacao(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToPosGraduacao(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnPosGraduacao
