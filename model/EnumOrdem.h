#pragma once
// EnOrdem: the sort order of a module's query grid. The settings keep each
// module's order as this text, "Crescente" by default.
#include <QString>

namespace EnOrdem {

enum Valores : quint8 { SemOrdem = 0, Crescente = 1, Decrescente = 2 };

// 1 "Crescente", 2 "Decrescente", any other value the empty text.
QString ToStr(Valores valor);
// The value of a text (a-to-z upper-cased), 0 for any other text.
Valores StrToOrdem(const QString& texto);

}  // namespace EnOrdem
