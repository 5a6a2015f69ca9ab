#pragma once
// TDecimal: the numbers of the result calculation, in decimal.
//
// Every value the engine handles is a grade, a weight or an average written
// as text, and every intermediate result of a formula is written back in the
// general number form of 15 significant digits. A binary double cannot hold
// 2,675 or 0,1 exactly, so averages calculated with doubles round the wrong
// way at the edges (2,67 + 2,68 over 2 would give 2,67 instead of 2,68).
// TDecimal keeps at most 15 significant digits in decimal and rounds every
// result of an operation to 15 digits, halves away from zero: the same value
// the text form gives, without the binary error.
//
// A text read with more than 15 significant digits is rounded to 15 on
// reading. Values beyond about 1E308 raise EValorForaDoLimite; values closer
// to zero than 1E-308 become 0.
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

class TDecimal {
public:
    static constexpr int Digitos = 15;

    constexpr TDecimal() = default;

    static TDecimal DeInteiro(qint64 valor);
    // The shortest decimal form of the double, rounded to 15 digits (a weight
    // of 0.1 is 0,1, not 0,1000000000000000055...).
    static TDecimal DeReal(double valor);
    // A number in the Brazilian form: optional sign, points as thousands
    // separators (ignored), a decimal comma, an optional exponent ("1,5E-7").
    // Blanks around it are ignored. Anything else, the empty text included,
    // raises EErroConversao.
    static TDecimal DeTexto(QStringView texto);
    // As DeTexto, without raising: false when the text is not a number.
    static bool LerTexto(QStringView texto, TDecimal& valor);

    // The general number form: at most 15 significant digits, decimal comma,
    // no thousands separator, no trailing zeros; the scientific form ("1E15",
    // "1,5E-5") below 0,0001 and from 1E15 on. Seven and a half is "7,5".
    QString TextoGeral() const;
    // Exactly `casas` decimals (rounded, halves away from zero), never the
    // scientific form: "1.234,50" in the Brazilian form with thousand points,
    // "1234.50" with the point and no grouping (the stored form of grades).
    QString TextoFixo(int casas, QChar separadorDecimal = QLatin1Char(','), bool agruparMilhares = true) const;
    // Rounded to `casas` decimals, halves away from zero.
    TDecimal Arredondado(int casas) const;
    // The decimals the value needs in the plain form (7,25 needs 2).
    int Casas() const { return m_expoente < 0 ? -m_expoente : 0; }

    bool Zero() const { return m_coeficiente == 0; }
    bool Negativo() const { return m_negativo; }
    // Truncated towards zero.
    qint64 Truncado() const;

    TDecimal operator-() const;
    friend TDecimal operator+(const TDecimal& a, const TDecimal& b);
    friend TDecimal operator-(const TDecimal& a, const TDecimal& b) { return a + (-b); }
    friend TDecimal operator*(const TDecimal& a, const TDecimal& b);
    // Raises EDivisaoPorZero for a zero divisor.
    friend TDecimal operator/(const TDecimal& a, const TDecimal& b);

    friend bool operator==(const TDecimal& a, const TDecimal& b) = default;
    friend std::strong_ordering operator<=>(const TDecimal& a, const TDecimal& b);

private:
    using Largo = unsigned __int128;

    // ±coeficiente·10^expoente rounded to 15 digits. The digits beyond the
    // coefficient (a division remainder, digits of a long text) need not be
    // known: an exact half rounds up anyway, and anything below it cannot
    // reach the half.
    static TDecimal Arredondar(bool negativo, Largo coeficiente, int expoente);
    static bool Ler(QStringView texto, TDecimal& valor, QChar separadorDecimal, bool ignorarPontos);
    // The coefficient scaled to exactly 15 digits, with its exponent.
    void Normalizado(std::uint64_t& coeficiente, int& expoente) const;
    // The exponent of the first significant digit.
    int Magnitude() const;

    // Value: ±m_coeficiente·10^m_expoente; the coefficient has at most 15
    // digits and no trailing zero; zero is +0·10^0, so equal values compare
    // equal field by field.
    bool m_negativo = false;
    std::uint64_t m_coeficiente = 0;
    int m_expoente = 0;
};
