#pragma once
// EnConselhoAutorizacao: council that authorized the school; a school may have several,
// held as item links.
#include <QStringList>

namespace EnConselhoAutorizacao {

enum Valores : quint8 {
    NenhumConselho = 0,
    ConselhoFederal = 1,
    ConselhoEstadual = 2,
    ConselhoMunicipal = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToConselhoAutorizacao(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToConselhoAutorizacao(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnConselhoAutorizacao
