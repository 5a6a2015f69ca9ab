#pragma once
// TiposEnumerados: the module of a series, "I" or "II".
#include <QString>

namespace TiposEnumerados {

enum Modulo : quint8 { ModuloI = 0, ModuloII = 1, SemModulo = 2 };

// 0 "I", 1 "II", 2 the empty text (any other value: empty too).
QString ModuloToStr(Modulo modulo);
// "I" 0, "II" 1 (a-to-z upper-cased), any other text 2.
Modulo StrToModulo(const QString& texto);

}  // namespace TiposEnumerados
