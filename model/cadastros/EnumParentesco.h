#pragma once
// EnParentesco: kinship of the person responsible for a student. Any kinship the
// table does not name is "OUTROS".
#include <QStringList>

namespace EnParentesco {

enum Valores : quint8 {
    NenhumParentesco = 0,
    Pai = 1,
    Mae = 2,
    OsPais = 3,
    Outros = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();
// The empty text gives 0, "PAI", "MÃE" and "OS PAIS" 1 to 3, any other text 4.
Valores StrToParentesco(const QString& texto);

}  // namespace EnParentesco
