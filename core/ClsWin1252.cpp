/*
 * Converts between QString and Windows-1252, one byte for each UTF-16 unit. Both directions share
 * the kFaixa80 table, read by index when decoding and searched when encoding, so what is decoded
 * encodes back to the same bytes.
 */
#include "ClsWin1252.h"

#include "UntExcecoes.h"

#include <array>

namespace {
// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which are
// kept as the C1 control of the same value so that any byte survives a read.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives the byte for a character, or -1 when it has none. Outside 0x80..0x9F the code and the byte
// are equal. '€' (0x20AC) is found at index 0 and gives 0x80; U+0081 meets the zero at index 1 and
// stays 0x81; U+0080 gives -1, as its slot belongs to '€'.
int ByteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kFaixa80[i] == c)
            return 0x80 + i;
        if (kFaixa80[i] == 0 && c == 0x80 + i)
            return c;
    }
    return -1;
}
}

namespace Win1252 {

void CodificarEm(const QString& texto, char* destino)
{
    for (QChar c : texto) {
        const int b = ByteDe(c.unicode());
        if (b < 0) {
            // The code is padded to four digits, so 0x3B1 shows as U+03B1. A character beyond
            // U+FFFF comes as two surrogates, and the first one already raises.
            throw Excecao(QStringLiteral("O texto contém o caractere '%1' (U+%2), que não pode ser gravado. "
                                         "Substitua-o e tente novamente.")
                              .arg(c)
                              .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
        *destino++ = char(b);
    }
}

QByteArray Codificar(const QString& texto)
{
    // Left uninitialized because CodificarEm fills every byte or raises, in which case the buffer
    // is never returned.
    QByteArray saida(texto.size(), Qt::Uninitialized);
    CodificarEm(texto, saida.data());
    return saida;
}

bool Representavel(const QString& texto)
{
    for (QChar c : texto)
        if (ByteDe(c.unicode()) < 0)
            return false;
    return true;
}

QString Decodificar(const char* dados, int tamanho)
{
    QString saida;
    saida.reserve(tamanho);
    for (int i = 0; i < tamanho; ++i) {
        const auto b = static_cast<unsigned char>(dados[i]);
        // An undefined byte such as 0x81 falls to the other branch and keeps its own value.
        if (b >= 0x80 && b < 0xA0 && kFaixa80[b - 0x80] != 0)
            saida.append(QChar(kFaixa80[b - 0x80]));
        else
            saida.append(QChar(b));
    }
    return saida;
}

QString Decodificar(const QByteArray& bytes)
{
    return Decodificar(bytes.constData(), int(bytes.size()));
}

}
