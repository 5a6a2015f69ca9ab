/*
 * Converts grade texts between the typed, stored and displayed forms, working on the characters
 * and not through floating point. ParaBanco settles the separators, checks the number, singles out
 * the special values and pads the decimals; ParaExibicao and ParaGradeNotas go the other way from
 * the stored text.
 */
#include "ClsTextoNota.h"

#include "ClsErroConversao.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtils.h"

#include <QRegularExpression>

namespace TextoNota {

namespace {
const QString kIsentoBanco = QStringLiteral("-2.000");
constexpr int kCasasBanco = 3;

// "-?digits[.digits]" after the separators were settled.
bool NumeroComPonto(const QString& texto)
{
    // Digits are required on both sides of the point, so "7." and ".5" are refused.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return numero.match(texto).hasMatch();
}

// The value's integer part and decimals, both as digits; "-1.000" → -1.
bool IgualInteiro(const QString& texto, int valor)
{
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    const QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Only zero decimals may follow: "-2.000" equals -2, "-2.5" does not.
    for (QChar c : fracao)
        if (c != QLatin1Char('0'))
            return false;
    return inteiro == QString::number(valor);
}
}

QString ParaBanco(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return t.isEmpty() ? QString() : kIsentoBanco;
    if (t.contains(QLatin1Char(','))) {
        // Thousands points go before the comma becomes a point: "1.234,5" gives "1234.5".
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (!NumeroComPonto(t))
        ErroConversao::Numero(texto);
    if (IgualInteiro(t, -1))
        return QString();
    if (IgualInteiro(t, -2))
        return kIsentoBanco;
    // The point is already the decimal separator: only the padding is left.
    if (!t.contains(QLatin1Char('.')))
        t += QLatin1Char('.');
    // "7.5" becomes "7.500"; longer decimals are kept uncut.
    while (t.size() - t.indexOf(QLatin1Char('.')) - 1 < kCasasBanco)
        t += QLatin1Char('0');
    return t;
}

QString ParaExibicao(const QString& armazenado, int casasDecimais)
{
    if (armazenado.trimmed().isEmpty())
        return QString();
    return MorUtils::FormatarNumeroTexto(ControlUtils::TrocarPontoPorVirgula(armazenado.trimmed()), casasDecimais);
}

QString ParaGradeNotas(const QString& armazenado, int casasDecimais)
{
    if (armazenado.trimmed() == kIsentoBanco)
        return QStringLiteral("-");
    return ParaExibicao(armazenado, casasDecimais);
}

int CasasDecimais(const QString& casasDecimaisNota)
{
    bool ok = false;
    const int casas = casasDecimaisNota.trimmed().toInt(&ok);
    return ok && casas > 0 ? casas : 0;
}

}
