#pragma once
// EnLocalDiferenciadoTurma: differentiated operating place of a class. 255 means not
// informed and is stored as null; 0 is an answer.
#include <QStringList>

namespace EnLocalDiferenciadoTurma {

enum Valores : quint8 {
    LocalNaoDiferenciado = 0,
    SalaAnexa = 1,
    UnidadeSocioeducativa = 2,
    UnidadePrisional = 3,
    LocalNaoInformado = 255,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 255 for any other text.
Valores StrToLocalDiferenciadoTurma(const QString& texto);
// The census code: the value read as a signed byte (255 gives -1).
int ToCodigo(Valores valor);
// The value of a listed census code; 255 for any other code.
Valores CodigoToLocalDiferenciadoTurma(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnLocalDiferenciadoTurma
