#pragma once
// EnTipoAta: the kind of a minutes record. The student rows of a NOA minutes
// complete rows of the principal minutes of the same class.
#include <QString>

namespace EnTipoAta {

enum Valores : quint8 { NenhumTipoAta = 0, AtaPrincipal = 1, AtaNoa = 2 };

// 1 "PRINCIPAL", 2 "NOA"; the empty text for any other value.
QString ToStr(Valores valor);
// The two texts, a-to-z upper-cased; 0 for any other text.
Valores StrToTipoAta(const QString& texto);

}  // namespace EnTipoAta
