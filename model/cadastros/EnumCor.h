#pragma once
// EnCor: colour or race of a person (census). The database keeps its text.
// -1 (the byte 255) means not informed; 0 is the answer "NÃO DECLARADA".
#include <QStringList>

namespace EnCor {

enum Valores : quint8 {
    CorNaoDeclarada = 0,
    CorBranca = 1,
    CorPreta = 2,
    CorParda = 3,
    CorAmarela = 4,
    CorIndigena = 5,
    CorNaoInformada = 255,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 255 for any other text.
Valores StrToCor(const QString& texto);
// The census code of a listed value; -1 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 255 for any other code.
Valores CodigoToCor(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnCor
