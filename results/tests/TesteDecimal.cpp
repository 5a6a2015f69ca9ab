// The decimal numbers of the engine: reading the Brazilian form, the general
// number form, operations rounded to 15 digits, comparisons.
#include "AjudaResultados.h"
#include "ClsDecimal.h"
#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using AjudaResultados::U;

// Reads and writes back in one step, so a case fails if either direction is wrong.
QString Geral(const char* texto) { return TDecimal::DeTexto(U(texto)).TextoGeral(); }

TEST(Decimal, LeOTextoBrasileiroEEscreveAFormaGeral)
{
    // Plain notation holds up to 15 integer digits and down to 0,0001; beyond that the text turns
    // to an exponent, as 1E15 and 1E-5 show. Digits past the 15th are rounded while reading:
    // 2,67499... with its long run of nines becomes 2,675.
    const struct {
        const char* texto;
        const char* geral;
    } casos[] = {
        {"7,5", "7,5"},           {"7,50", "7,5"},         {"7", "7"},
        {"-2,00", "-2"},          {"1.234,56", "1234,56"}, {" 8,25 ", "8,25"},
        {"0,05", "0,05"},         {"-0", "0"},             {"+3", "3"},
        {",5", "0,5"},            {"5,", "5"},             {"1,5E-7", "1,5E-7"},
        {"2e3", "2000"},          {"0,0001", "0,0001"},    {"0,00001", "1E-5"},
        {"999999999999999", "999999999999999"},            {"1000000000000000", "1E15"},
        {"0,1234567890123456", "0,123456789012346"},       {"2,6749999999999999999999999", "2,675"},
        {"123456789012345678901234567890123456789012", "1,23456789012346E41"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Geral(caso.texto), U(caso.geral)) << caso.texto;
}

TEST(Decimal, TextoQueNaoENumeroEErroDeConversao)
{
    // Each text goes through both readers, which must agree: LerTexto reports failure by its
    // return value, DeTexto by throwing. An empty or blank text is a failure too, not zero.
    for (const char* texto : {"", " ", "-", "abc", "7,5,1", "(8+6", "7#", "1E", "1E-", "--2", "2-", "1E99999", "nan"}) {
        TDecimal valor;
        EXPECT_FALSE(TDecimal::LerTexto(U(texto), valor)) << texto;
        EXPECT_THROW(TDecimal::DeTexto(U(texto)), EErroConversao) << texto;
    }
    // The loop above already demands the throw for this text, so this block adds just the wording,
    // which quotes the text as given.
    try {
        TDecimal::DeTexto(U("(8+6"));
    } catch (const EErroConversao& erro) {
        EXPECT_EQ(erro.Mensagem(), U("'(8+6' não é um número válido."));
    }
}

TEST(Decimal, OperacoesArredondamA15DigitosMetadeParaLonge)
{
    // The operands are read from text, so no binary rounding of a double enters before the
    // operation under test.
    const auto D = [](const char* t) { return TDecimal::DeTexto(QString::fromUtf8(t)); };
    const struct {
        TDecimal valor;
        const char* esperado;
    } casos[] = {
        {D("0,1") + D("0,2"), "0,3"},                   // a double gives 0,30000000000000004
        {D("2,67") + D("2,68"), "5,35"},
        {(D("2,67") + D("2,68")) / D("2"), "2,675"},
        {D("2") / D("3"), "0,666666666666667"},
        {D("-2") / D("3"), "-0,666666666666667"},
        {D("7,5") * (D("2") / D("3")), "5"},            // 5,0000000000000025 in 15 digits
        {D("1") / D("8"), "0,125"},
        {D("10") - D("4,25"), "5,75"},
        {D("4,25") - D("10"), "-5,75"},
        {D("1E20") + D("1"), "1E20"},
        {D("999999999999999") + D("1"), "1E15"},
        {D("1E15") - D("0,5"), "1E15"},                  // 999999999999999,5 rounds half away
        {D("0,000000000000001") + D("1"), "1"},          // the 16th digit goes
        {D("3") * D("0"), "0"},
        {D("0") / D("7"), "0"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.valor.TextoGeral(), U(caso.esperado)) << caso.esperado;
}

TEST(Decimal, ComparaPorValor)
{
    const auto D = [](const char* t) { return TDecimal::DeTexto(QString::fromUtf8(t)); };
    // Trailing zeros and the sign of a zero do not take part in equality.
    EXPECT_EQ(D("5"), D("5,000"));
    EXPECT_EQ(D("-0"), D("0"));
    EXPECT_LT(D("-2"), D("-1"));
    // The nines fit in the 15 digits kept, so the value stays below 5 instead of rounding up to
    // it.
    EXPECT_LT(D("4,99999999999999"), D("5"));
    EXPECT_GT(D("0,3"), D("0,29999999999999"));
    EXPECT_LT(D("1E-5"), D("0,0001"));
    EXPECT_GT(D("1E20"), D("99999999999999999"));
    // Between negatives the smaller magnitude is the greater value, even across very different
    // exponents.
    EXPECT_GT(D("-1E-20"), D("-1"));
    // The double sum is 0.30000000000000004; DeReal must drop that tail for the value to equal
    // 0,3.
    EXPECT_EQ(TDecimal::DeReal(0.1 + 0.2), D("0,3"));
    EXPECT_EQ(TDecimal::DeReal(64.4), D("64,4"));
}

TEST(Decimal, LimitesDivisaoPorZeroETruncamento)
{
    const auto D = [](const char* t) { return TDecimal::DeTexto(QString::fromUtf8(t)); };
    EXPECT_THROW(D("1") / D("0"), EDivisaoPorZero);
    // Too large and too small are treated differently: 1E310 raises an error, while 1E-310 in the
    // next line quietly becomes 0.
    EXPECT_THROW(D("1E300") * D("1E10"), EValorForaDoLimite);
    EXPECT_EQ((D("1E-300") * D("1E-10")).TextoGeral(), U("0"));
    EXPECT_EQ(D("98,99999").Truncado(), 98);
    // Truncation goes toward zero, so -7,9 gives -7 and not -8.
    EXPECT_EQ(D("-7,9").Truncado(), -7);
    EXPECT_EQ(D("0,5").Truncado(), 0);
    // One above the minimum is the lowest value whose magnitude still fits in a qint64.
    EXPECT_EQ(TDecimal::DeInteiro(std::numeric_limits<qint64>::min() + 1).Negativo(), true);
}

}  // namespace
