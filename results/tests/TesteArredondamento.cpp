// The course's rounding table applied to a formatted average, its carries
// and the quirks the schools' averages have always followed.
#include "UntRegrasArredondamento.h"

#include "AjudaResultados.h"

#include <gtest/gtest.h>

using namespace AjudaResultados;

namespace {

struct Caso {
    const char* regras;  // nullptr: 0..2 → 0, 3..6 → 5, 7..9 → 10
    const char* media;
    const char* esperado;
};

TEST(RoundByRules, TabelaDeCasos)
{
    const Caso casos[] = {
        // The examples of the rules 0..2 → 0, 3..6 → 5, 7..9 → 10.
        {nullptr, "7,47", "7,50"},
        {nullptr, "7,32", "7,30"},
        {nullptr, "9,98", "10,00"},
        {nullptr, "6,94", "6,95"},
        // Carries over the comma and through nines.
        {nullptr, "7,99", "8,00"},
        {nullptr, "0,97", "1,00"},
        {nullptr, "19,98", "20,00"},
        {nullptr, "99,99", "100,00"},
        {nullptr, "5,8", "6,0"},
        {nullptr, "9,9", "10,0"},
        {nullptr, "7,998", "8,000"},
        {nullptr, "7,50", "7,50"},
        {nullptr, "7,55", "7,55"},
        {nullptr, "7,5", "7,5"},
        // A 9 receiving the carry follows its own action, and an action 0 or
        // 5 there changes the LAST character, not the 9.
        {"8=10\n9=0", "7,98", "7,90"},
        {"8=10\n9=5", "7,98", "7,95"},
        {"8=10\n9=5", "7,88", "7,90"},
        // A digit without an action leaves the text as it is at that point.
        {"8=10", "7,98", "7,90"},
        {"0=0\n1=0", "7,43", "7,43"},
        {"3=7", "7,43", "7,43"},
        {"", "7,43", "7,43"},
        // A sign and thousands points are stepped over like the comma.
        {nullptr, "-9,98", "-10,00"},
        {nullptr, "1.999,98", "2.000,00"},
    };
    for (const Caso& caso : casos) {
        const TRegrasArredondamento regras(caso.regras ? U(caso.regras) : RegrasPadrao());
        EXPECT_EQ(RoundByRules(U(caso.media), regras), U(caso.esperado))
            << caso.media << " com " << (caso.regras ? caso.regras : "as regras padrão");
    }
}

TEST(RoundByRules, LinhasDasRegras)
{
    // CR LF or LF, blanks around, blank lines; the first line of a digit counts.
    const TRegrasArredondamento regras(U("0=0\r\n\r\n 1 = 5 \n2=10\n2=0\n3=4\n4=\nx=5\n12=5\n5"));
    const int esperado[] = {0, 5, 10, TRegrasArredondamento::SemAcao, TRegrasArredondamento::SemAcao,
                            TRegrasArredondamento::SemAcao, TRegrasArredondamento::SemAcao,
                            TRegrasArredondamento::SemAcao, TRegrasArredondamento::SemAcao,
                            TRegrasArredondamento::SemAcao};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(regras.Acao(d), esperado[d]) << d;
    EXPECT_EQ(regras.Acao(10), TRegrasArredondamento::SemAcao);
}

TEST(RoundByRules, TextoSemDigitoFinalFicaComoEsta)
{
    const TRegrasArredondamento regras(RegrasPadrao());
    EXPECT_EQ(RoundByRules(QString(), regras), QString());
    EXPECT_EQ(RoundByRules(U("7,"), regras), U("7,"));
}

}  // namespace
