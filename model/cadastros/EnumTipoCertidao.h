#pragma once
// EnTipoCertidao: type of civil certificate. The database keeps its code.
#include <QStringList>

namespace EnTipoCertidao {

enum Valores : quint8 {
    NenhumTipoCertidao = 0,
    CertidaoNascimento = 1,
    CertidaoCasamento = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTipoCertidao(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToTipoCertidao(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnTipoCertidao
