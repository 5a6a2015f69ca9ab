#pragma once
// EnOrgaoPublico: public bodies to which a public school is linked.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnOrgaoPublico {

enum Valores : quint8 {
    NenhumOrgaoPublico = 0,
    OrgaoEducacao = 1,
    OrgaoSeguranca = 2,
    OrgaoSaude = 3,
    OrgaoOutro = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToOrgaoPublico(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnOrgaoPublico
