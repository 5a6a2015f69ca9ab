/*
 * Upper-cases text in two ways and orders names for display. Both upper-casings work one UTF-16
 * unit at a time by fixed code offsets, so the system's locale has no say and the length never
 * changes. The ordering goes through one shared collator with Brazilian Portuguese rules.
 */
#include "ClsTexto.h"

#include <QCollator>

#include <algorithm>

namespace Texto {

QString MaiusculaAZ(const QString& texto)
{
    // Names and keys mostly come in capitals already: those are shared, not
    // copied (parameter names are upper-cased at every value bound).
    const auto minuscula = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
    const auto primeira = std::find_if(texto.cbegin(), texto.cend(), minuscula);
    if (primeira == texto.cend())
        return texto;
    QString saida = texto;
    // Starts at the first lower-case letter, as what precedes it needs no change: in "AB1c" that
    // is index 3.
    for (auto c = saida.begin() + (primeira - texto.cbegin()); c != saida.end(); ++c)
        if (minuscula(*c))
            *c = QChar(c->unicode() - 32);
    return saida;
}

QString MaiusculaWin1252(const QString& texto)
{
    QString saida = texto;
    for (QChar& c : saida) {
        const char16_t u = c.unicode();
        // Capitals sit 32 below: ç (0xE7) becomes Ç (0xC7). 0xF7 is left out because it is the
        // division sign, and 32 below it is the multiplication sign.
        if (u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
            c = QChar(u - 32);
        else if (u == 0x0161 || u == 0x0153 || u == 0x017E)  // š œ ž
            c = QChar(u - 1);
        else if (u == 0x00FF)  // ÿ
            c = QChar(0x0178);
    }
    return saida;
}

namespace {
const QCollator& Colacao()
{
    static const QCollator colacao = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Runs of digits compare as numbers, so 2 comes before 10.
        c.setNumericMode(true);
        return c;
    }();
    return colacao;
}
}

int CompararNomes(const QString& a, const QString& b)
{
    return Colacao().compare(a, b);
}

void OrdenarNomes(QStringList& nomes)
{
    // Names that tie keep the order they came in.
    std::stable_sort(nomes.begin(), nomes.end(),
                     [](const QString& a, const QString& b) { return CompararNomes(a, b) < 0; });
}

}
