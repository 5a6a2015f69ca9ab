/*
 * Decimal arithmetic with 15 significant digits, held as a sign, an integer coefficient and a
 * power of ten, so 25 with exponent -1 is 2,5. Values that are read, converted or calculated pass
 * through Arredondar, which rounds, strips trailing zeros and enforces the range. The operators
 * work on 128-bit integers and round once at the end, so intermediate steps lose no digit that
 * matters. Texts are read by Ler and written by TextoGeral or TextoFixo.
 */
#include "ClsDecimal.h"

#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace {

using Largo = unsigned __int128;

// Limits for the power of ten of the leading digit. Arredondar throws above the upper one and
// returns zero below the lower one.
constexpr int MaiorMagnitude = 308;
constexpr int MenorMagnitude = -308;
// Digits of a text kept before rounding to 15; the ones after them cannot
// change the rounding.
constexpr int DigitosLidos = 36;
// Aligning two 15-digit coefficients further apart than this cannot change
// the 15 digits of the larger one.
constexpr int MaiorAlinhamento = 22;

// 10^0 .. 10^38: every power a 128-bit coefficient can meet.
struct TPotencias {
    Largo valores[39];
    constexpr TPotencias() : valores()
    {
        valores[0] = 1;
        for (int i = 1; i < 39; ++i)
            valores[i] = valores[i - 1] * 10;
    }
};
constexpr TPotencias Potencias;

// No bounds check: n must stay within 0 to 38, which callers ensure by limiting their cuts and
// shifts first.
Largo Potencia10(int n) { return Potencias.valores[n]; }

// Counts the powers of ten not above the value: 999 gives 3 and 1000 gives 4. Zero gives 0 digits,
// so callers that need a magnitude treat zero apart. The limit of 39 keeps the loop inside the
// table.
int ContarDigitos(Largo valor)
{
    int n = 0;
    while (n < 39 && valor >= Potencias.valores[n])
        ++n;
    return n;
}

bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

// Brings any coefficient to the stored form. The 16 digits 1234567890123456 with exponent 0 lose
// one digit: the quotient is 123456789012345, the remainder 6 rounds it up to 123456789012346, and
// the exponent becomes 1.
TDecimal TDecimal::Arredondar(bool negativo, Largo coeficiente, int expoente)
{
    if (coeficiente == 0)
        return TDecimal();
    const int digitos = ContarDigitos(coeficiente);
    if (digitos > Digitos) {
        const int cortar = digitos - Digitos;
        const Largo divisor = Potencia10(cortar);
        const Largo quociente = coeficiente / divisor;
        const Largo sobra = coeficiente - quociente * divisor;
        coeficiente = quociente;
        expoente += cortar;
        // Halves away from zero.
        if (sobra >= divisor / 2)
            ++coeficiente;
    }
    std::uint64_t curto = std::uint64_t(coeficiente);  // at most 10^15 now
    // Gives a value one form: 250 with exponent -2 becomes 25 with -1, and TextoGeral relies on it
    // to print 2,5. It also absorbs a carry to 10^15, which would be a sixteenth digit. The loop
    // ends because zero has already returned.
    while (curto % 10 == 0) {
        curto /= 10;
        ++expoente;
    }
    // Checked after rounding, since a carry can raise the magnitude by one.
    const int magnitude = expoente + ContarDigitos(curto) - 1;
    if (magnitude > MaiorMagnitude)
        throw EValorForaDoLimite(QStringLiteral("O valor calculado ultrapassa o limite de 1E308."));
    if (magnitude < MenorMagnitude)
        return TDecimal();
    TDecimal valor;
    valor.m_negativo = negativo;
    valor.m_coeficiente = curto;
    valor.m_expoente = expoente;
    return valor;
}

TDecimal TDecimal::DeInteiro(qint64 valor)
{
    const bool negativo = valor < 0;
    // Adding 1 before negating keeps the lowest qint64 from overflowing, as its positive
    // counterpart does not fit the type.
    const Largo modulo = negativo ? Largo(-(valor + 1)) + 1 : Largo(valor);
    return Arredondar(negativo, modulo, 0);
}

// Goes through the shortest text that reads back as the same double, so 3.3 becomes exactly 3,3
// instead of its binary expansion. A sum stored as 0.30000000000000004 has 17 digits and rounds to
// 0,3. Infinity and NaN produce texts without digits and end in the conversion error.
TDecimal TDecimal::DeReal(double valor)
{
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    const QString lido = QString::fromLatin1(texto, fim - texto);
    TDecimal decimal;
    if (!Ler(lido, decimal, QLatin1Char('.'), false))
        ErroConversao::Numero(lido);
    return decimal;
}

TDecimal TDecimal::DeTexto(QStringView texto)
{
    TDecimal valor;
    if (!LerTexto(texto, valor))
        ErroConversao::Numero(texto.toString());
    return valor;
}

bool TDecimal::LerTexto(QStringView texto, TDecimal& valor)
{
    return Ler(texto, valor, QLatin1Char(','), true);
}

// Reads sign, digits, separator and optional exponent. With ignorarPontos the dots are skipped
// wherever they appear among the digits, so "1.234,5" is 1234,5. On false, valor keeps its
// previous content, because it is assigned only at the end.
bool TDecimal::Ler(QStringView original, TDecimal& valor, QChar separadorDecimal, bool ignorarPontos)
{
    const QStringView texto = original.trimmed();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    bool negativo = false;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        negativo = texto[i++] == QLatin1Char('-');

    Largo coeficiente = 0;
    int guardados = 0;
    int expoente = 0;
    bool algumDigito = false;
    bool aposSeparador = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (Digito(c)) {
            algumDigito = true;
            const int d = c.unicode() - '0';
            if (guardados < DigitosLidos) {
                // Leading zeros use up none of the kept digits, yet after the separator they still
                // lower the exponent: "0,05" ends as 5 with exponent -2.
                if (coeficiente != 0 || d != 0) {
                    coeficiente = coeficiente * 10 + Largo(d);
                    ++guardados;
                }
                if (aposSeparador)
                    --expoente;
            } else if (!aposSeparador) {
                // A whole digit beyond the kept ones still multiplies the value by ten; a decimal
                // one is simply dropped.
                ++expoente;
            }
        } else if (c == separadorDecimal) {
            if (aposSeparador)
                return false;
            aposSeparador = true;
        } else if (!(ignorarPontos && c == QLatin1Char('.'))) {
            break;
        }
    }
    // Refuses texts such as an empty one, a lone sign or a lone separator.
    if (!algumDigito)
        return false;

    // Whatever stopped the digit loop must be an exponent that runs to the end of the text.
    // "1,5E3" has -1 from the decimals plus 3, so 15 with exponent 2, which is 1500.
    if (i < n) {
        if (texto[i] != QLatin1Char('e') && texto[i] != QLatin1Char('E'))
            return false;
        ++i;
        bool expoenteNegativo = false;
        if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
            expoenteNegativo = texto[i++] == QLatin1Char('-');
        if (i >= n)
            return false;
        int lido = 0;
        for (; i < n; ++i) {
            if (!Digito(texto[i]))
                return false;
            // Far beyond the limits already; stop growing.
            if (lido < 1000000)
                lido = lido * 10 + (texto[i].unicode() - '0');
        }
        expoente += expoenteNegativo ? -lido : lido;
    }

    // A number too large counts as unreadable here instead of raising; one too small is accepted
    // as zero.
    try {
        valor = Arredondar(negativo, coeficiente, expoente);
    } catch (const EValorForaDoLimite&) {
        return false;
    }
    return true;
}

// Widens the coefficient to exactly 15 digits without changing the value: 25 with exponent -1
// becomes 250000000000000 with -14. Two widened values can then be compared by exponent first and
// coefficient second. Zero returns early, as multiplying it would never end the loop.
void TDecimal::Normalizado(std::uint64_t& coeficiente, int& expoente) const
{
    coeficiente = m_coeficiente;
    expoente = m_expoente;
    if (coeficiente == 0)
        return;
    while (coeficiente < 100000000000000ULL) {
        coeficiente *= 10;
        --expoente;
    }
}

// Power of ten of the leading digit: 25 with exponent -1 gives 0. It means nothing for zero, which
// callers must exclude.
int TDecimal::Magnitude() const { return m_expoente + ContarDigitos(m_coeficiente) - 1; }

// Drops the fraction toward zero, so -2,7 gives -2.
qint64 TDecimal::Truncado() const
{
    if (Zero())
        return 0;
    Largo modulo = m_coeficiente;
    if (m_expoente >= 0) {
        // A nonzero coefficient with exponent 19 or more already exceeds qint64. Up to 18 the
        // product stays below 10^33, fits 128 bits and can be checked afterwards.
        if (m_expoente > 18)
            throw EValorForaDoLimite(QStringLiteral("O valor %1 ultrapassa o limite dos números inteiros.").arg(TextoGeral()));
        modulo *= Potencia10(m_expoente);
        if (modulo > Largo(std::numeric_limits<qint64>::max()))
            throw EValorForaDoLimite(QStringLiteral("O valor %1 ultrapassa o limite dos números inteiros.").arg(TextoGeral()));
    } else {
        // A coefficient of 15 digits divided by more than 10^18 has no whole part.
        if (-m_expoente > 18)
            return 0;
        modulo /= Potencia10(-m_expoente);
    }
    const qint64 inteiro = qint64(modulo);
    return m_negativo ? -inteiro : inteiro;
}

QString TDecimal::TextoGeral() const
{
    if (Zero())
        return QStringLiteral("0");
    const QString digitos = QString::number(m_coeficiente);
    const int n = int(digitos.size());
    const int magnitude = m_expoente + n - 1;
    QString texto;
    if (m_negativo)
        texto += QLatin1Char('-');
    // Plain notation covers magnitudes -4 to 14; outside it the text is scientific, as in 5E-5 or
    // 1,234E23. Both forms can be read back by LerTexto.
    if (magnitude >= -4 && magnitude < Digitos) {
        if (m_expoente >= 0) {
            texto += digitos + QString(m_expoente, QLatin1Char('0'));
        } else {
            // Digits before the comma: 12345 with exponent -2 gives 3, hence 123,45. A negative
            // count is the number of zeros to insert, so 5 with exponent -3 gives -2 and 0,005.
            const int inteiros = n + m_expoente;
            if (inteiros > 0)
                texto += digitos.left(inteiros) + QLatin1Char(',') + digitos.mid(inteiros);
            else
                texto += QStringLiteral("0,") + QString(-inteiros, QLatin1Char('0')) + digitos;
        }
    } else {
        texto += digitos.at(0);
        if (n > 1)
            texto += QLatin1Char(',') + digitos.mid(1);
        texto += QLatin1Char('E') + QString::number(magnitude);
    }
    return texto;
}

// Rounds halves away from zero: 2,345 to 2 places cuts one digit, leaves 234 with remainder 5 and
// becomes 2,35. Values with no more decimals than requested return unchanged.
TDecimal TDecimal::Arredondado(int casas) const
{
    if (m_expoente >= -casas)
        return *this;
    const int cortar = -m_expoente - casas;
    // The coefficient has at most 15 digits: cut by more, it is below half
    // of the divisor.
    if (cortar > Digitos)
        return TDecimal();
    const Largo divisor = Potencia10(cortar);
    Largo quociente = m_coeficiente / divisor;
    if (Largo(m_coeficiente) - quociente * divisor >= divisor / 2)
        ++quociente;
    return Arredondar(m_negativo, quociente, -casas);
}

// Rounds first, then places the comma by counting digits. For 1234,5 with 2 places the digits
// become 123450, split into 1234 and 50, and grouping gives 1.234,50.
QString TDecimal::TextoFixo(int casas, QChar separadorDecimal, bool agruparMilhares) const
{
    casas = std::max(casas, 0);
    const TDecimal valor = Arredondado(casas);
    // The digits of |valor|·10^casas, at least casas + 1 of them.
    QString digitos = QString::number(valor.m_coeficiente);
    const int escala = valor.m_expoente + casas;  // never negative after rounding
    // Stripped zeros are put back here. Zero is left out because its single digit is padded below.
    if (!valor.Zero())
        digitos += QString(escala, QLatin1Char('0'));
    // Guarantees one digit before the separator: 0,05 with 2 places has only the digit 5, padded
    // to 005.
    if (digitos.size() <= casas)
        digitos = QString(casas + 1 - digitos.size(), QLatin1Char('0')) + digitos;
    const QString inteiros = digitos.left(digitos.size() - casas);
    QString texto;
    if (valor.m_negativo)
        texto += QLatin1Char('-');
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        if (agruparMilhares && i > 0 && (inteiros.size() - i) % 3 == 0)
            texto += QLatin1Char('.');
        texto += inteiros.at(i);
    }
    if (casas > 0)
        texto += separadorDecimal + digitos.right(casas);
    return texto;
}

TDecimal TDecimal::operator-() const
{
    TDecimal oposto = *this;
    // Zero keeps its sign, since the comparison looks at signs first and a negative zero would
    // sort below zero.
    if (!Zero())
        oposto.m_negativo = !m_negativo;
    return oposto;
}

TDecimal operator+(const TDecimal& a, const TDecimal& b)
{
    if (a.Zero())
        return b;
    if (b.Zero())
        return a;
    std::uint64_t ca, cb;
    int ea, eb;
    a.Normalizado(ca, ea);
    b.Normalizado(cb, eb);
    const TDecimal* maior = &a;
    const TDecimal* menor = &b;
    // The operand with the larger exponent is the one scaled up. For 1 + 0,05 the exponents are
    // -14 and -16, so the first is multiplied by 100 before adding. The pointers are swapped too,
    // so that each sign stays with its number.
    if (ea < eb) {
        std::swap(ca, cb);
        std::swap(ea, eb);
        std::swap(maior, menor);
    }
    if (ea - eb > MaiorAlinhamento)
        return *maior;
    const TDecimal::Largo alinhado = TDecimal::Largo(ca) * Potencia10(ea - eb);
    const TDecimal::Largo outro = cb;
    if (maior->m_negativo == menor->m_negativo)
        return TDecimal::Arredondar(maior->m_negativo, alinhado + outro, eb);
    // The subtraction must not go below zero, as the type is unsigned. The other branch is reached
    // only with equal exponents, where either coefficient may be larger.
    if (alinhado >= outro)
        return TDecimal::Arredondar(maior->m_negativo, alinhado - outro, eb);
    return TDecimal::Arredondar(menor->m_negativo, outro - alinhado, eb);
}

TDecimal operator*(const TDecimal& a, const TDecimal& b)
{
    if (a.Zero() || b.Zero())
        return TDecimal();
    // Two 15-digit coefficients give at most 30 digits, so the product is exact before the single
    // rounding.
    return TDecimal::Arredondar(a.m_negativo != b.m_negativo, TDecimal::Largo(a.m_coeficiente) * b.m_coeficiente,
                                a.m_expoente + b.m_expoente);
}

TDecimal operator/(const TDecimal& a, const TDecimal& b)
{
    if (b.Zero())
        throw EDivisaoPorZero(QStringLiteral("Divisão por zero."));
    if (a.Zero())
        return TDecimal();
    std::uint64_t ca;
    int ea;
    a.Normalizado(ca, ea);
    // A 15-digit dividend scaled by 10^22 over a divisor below 10^15 leaves
    // more than 21 digits of quotient: enough to round to 15 exactly.
    const TDecimal::Largo dividendo = TDecimal::Largo(ca) * Potencia10(MaiorAlinhamento);
    // For 2 / 3 the quotient is a long run of sixes, which rounds to 0,666666666666667.
    return TDecimal::Arredondar(a.m_negativo != b.m_negativo, dividendo / b.m_coeficiente,
                                ea - MaiorAlinhamento - b.m_expoente);
}

// Compares signs, then magnitudes, then coefficients, and reverses the outcome for negatives: -3
// has the larger modulus than -2 and so is less.
std::strong_ordering operator<=>(const TDecimal& a, const TDecimal& b)
{
    if (a.m_negativo != b.m_negativo)
        return a.m_negativo ? std::strong_ordering::less : std::strong_ordering::greater;
    std::strong_ordering modulo = std::strong_ordering::equal;
    if (a.Zero() || b.Zero()) {
        modulo = a.Zero() == b.Zero() ? std::strong_ordering::equal
                 : a.Zero()           ? std::strong_ordering::less
                                      : std::strong_ordering::greater;
    } else if (a.Magnitude() != b.Magnitude()) {
        modulo = a.Magnitude() <=> b.Magnitude();
    } else {
        // Stored coefficients differ in length, so 2,5 and 2,45 would compare as 25 and 245.
        // Widened to 15 digits, they order correctly.
        std::uint64_t ca, cb;
        int ea, eb;
        a.Normalizado(ca, ea);
        b.Normalizado(cb, eb);
        modulo = ca <=> cb;
    }
    if (!a.m_negativo)
        return modulo;
    return 0 <=> modulo;
}
