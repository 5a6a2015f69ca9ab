#pragma once
// EnLocalFuncionamentoEscola: where the school operates.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnLocalFuncionamentoEscola {

enum Valores : quint8 {
    NenhumLocal = 0,
    PredioEscolar = 1,
    SalaOutraEscola = 2,
    Galpao = 3,
    UnidadeSocioeducativa = 4,
    UnidadePrisional = 5,
    OutroLocal = 6,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToLocalFuncionamentoEscola(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToLocalFuncionamentoEscola(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnLocalFuncionamentoEscola
