#pragma once
// EnNacionalidade: nationality of a person. The database keeps its text.
#include <QStringList>

namespace EnNacionalidade {

enum Valores : quint8 {
    NenhumaNacionalidade = 0,
    Brasileira = 1,
    BrasileiraExterior = 2,
    Estrangeira = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToNacionalidade(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToNacionalidade(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnNacionalidade
