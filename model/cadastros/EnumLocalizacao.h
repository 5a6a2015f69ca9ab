#pragma once
// EnLocalizacao: zone of residence of a person and location zone of a school. The
// database keeps its text. No zone has the census code -1.
#include <QStringList>

namespace EnLocalizacao {

enum Valores : quint8 {
    NenhumaLocalizacao = 0,
    LocalizacaoUrbana = 1,
    LocalizacaoRural = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToLocalizacao(const QString& texto);
// The census code of a listed value; -1 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToLocalizacao(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnLocalizacao
