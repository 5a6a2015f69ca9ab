#pragma once
// EnOrgaoColegiado: collegiate bodies in operation.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnOrgaoColegiado {

enum Valores : quint8 {
    NenhumOrgaoColegiado = 0,
    ColegiadoAssociacaoPais = 1,
    ColegiadoAssociacaoPaisMestres = 2,
    ColegiadoConselhoEscolar = 3,
    ColegiadoGremioEstudantil = 4,
    ColegiadoOutros = 5,
    ColegiadoNenhum = 6,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToOrgaoColegiado(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnOrgaoColegiado
