#pragma once
// EnCredencialPublica: the private school is accredited by the public power.
// -1 (the byte 255) means not informed; 0 is the answer "NÃO".
#include <QStringList>

namespace EnCredencialPublica {

enum Valores : quint8 {
    CredencialNao = 0,
    CredencialSim = 1,
    CredencialEmTramitacao = 2,
    CredencialNaoInformada = 255,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 255 for any other text.
Valores StrToCredencialPublica(const QString& texto);
// The census code: the value read as a signed byte (255 gives -1).
int ToCodigo(Valores valor);
// The value of a listed census code; 255 for any other code.
Valores CodigoToCredencialPublica(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnCredencialPublica
