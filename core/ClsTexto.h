#pragma once
// The two upper-casings of the program. They are not interchangeable:
// lookups of text to value, permission keys and transaction names use the
// a-to-z one; the Windows-1252 one also turns accented letters. And the order
// in which lists of names are shown.
#include <QString>
#include <QStringList>

namespace Texto {
// Only the letters a to z become upper case; every other character stays.
QString MaiusculaAZ(const QString& texto);
// The locale-aware upper-casing of Windows-1252 text: accented letters too
// (ç → Ç, ã → Ã), ß and ÿ kept as they have no single upper-case letter there.
QString MaiusculaWin1252(const QString& texto);
// Names in the order a Portuguese reader expects ("Belém de Maria" before
// "Belo Jardim", "Escola 2" before "Escola 10"), not by character codes:
// below zero when `a` comes first, zero when they tie, above zero otherwise.
int CompararNomes(const QString& a, const QString& b);
void OrdenarNomes(QStringList& nomes);
}
