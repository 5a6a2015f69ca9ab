// Numbers, documents, dates and flags of the framework helpers.
#include "ClsErroConversao.h"
#include "ClsValida.h"
#include "NxqMorUtils.h"
#include "UntVelkorConvercao.h"

#include <QCoreApplication>
#include <QDate>

#include <gtest/gtest.h>

using namespace MorUtils;

// The text is read in the Brazilian form: points only group thousands and are dropped, the comma
// marks the decimals. "1.234,56" therefore becomes the double 1234.56.
TEST(MorUtilsNumeros, DecimalParaSQLLeONumeroTipadoSemProduzirTexto)
{
    EXPECT_DOUBLE_EQ(DecimalParaSQL(QStringLiteral("1.234,56")), 1234.56);
    // Empty text counts as zero and is no error, unlike text with letters in it.
    EXPECT_DOUBLE_EQ(DecimalParaSQL(QString()), 0.0);
    EXPECT_DOUBLE_EQ(DecimalParaSQL(QStringLiteral("-7,5")), -7.5);
    // Anything that is not a number is refused instead of being handed on.
    EXPECT_THROW(DecimalParaSQL(QStringLiteral("1; DROP TABLE TABALUNO")), EErroConversao);
    // A second comma makes the text no number at all; it is not cut at the first one to give 1.2.
    EXPECT_THROW(DecimalParaSQL(QStringLiteral("1,2,3")), EErroConversao);
}

TEST(MorUtilsNumeros, TextoParaReal)
{
    EXPECT_DOUBLE_EQ(TextoParaReal(QStringLiteral("  ")), 0.0);
    // Blanks at both ends are ignored and all the grouping points go, not just the first.
    EXPECT_DOUBLE_EQ(TextoParaReal(QStringLiteral(" 1.000.000,25 ")), 1000000.25);
    EXPECT_THROW(TextoParaReal(QStringLiteral("abc")), EErroConversao);
    EXPECT_THROW(TextoParaReal(QStringLiteral("inf")), EErroConversao);
}

// Halves go away from zero: 1234.5 with no decimals gives 1.235, where rounding to even would give
// 1.234. The double nearest 2.675 lies slightly below it, so rounding its exact binary value would
// give 2,67 instead of the expected 2,68. A result that rounds to zero loses its minus sign, and
// 999999.995 must be rounded before the points are placed, as the carry adds a thousands group. A
// count of -2 decimals gives two.
TEST(MorUtilsNumeros, FormatarNumeroComMilharesEArredondamentoParaLongeDoZero)
{
    struct Caso {
        int decimais;
        double valor;
        const char* esperado;
    } casos[] = {
        {2, 1234.5, "1.234,50"},
        {0, 1234.5, "1.235"},
        {0, 999.4, "999"},
        {2, 2.675, "2,68"},
        {2, -2.675, "-2,68"},
        {1, 0.05, "0,1"},
        {3, 1234567.0, "1.234.567,000"},
        {-2, 12.0, "12,00"},
        {2, -0.001, "0,00"},
        {2, 999999.995, "1.000.000,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatarNumero(c.decimais, c.valor), QString::fromUtf8(c.esperado)) << c.valor;
    EXPECT_EQ(FormatarValor(-1234.5), QStringLiteral("-1.234,50"));
    EXPECT_EQ(FormatarNumeroTexto(QStringLiteral("1.234,5"), 2), QStringLiteral("1.234,50"));
    // Empty text is formatted as zero with the decimals asked for.
    EXPECT_EQ(FormatarNumeroTexto(QString(), 1), QStringLiteral("0,0"));
    EXPECT_THROW(FormatarNumeroTexto(QStringLiteral("x"), 2), EErroConversao);
}

// The result uses a decimal point and no thousands separator. The count is a minimum: zeros are
// added up to it, but digits beyond it stay, so "1.234,5678" with 2 gives "1234.5678" unrounded.
TEST(MorUtilsNumeros, FormatarCasasDecimaisDaFormaGuardada)
{
    EXPECT_EQ(FormatarCasasDecimais(QStringLiteral("7,5"), 3), QStringLiteral("7.500"));
    EXPECT_EQ(FormatarCasasDecimais(QStringLiteral("-2"), 3), QStringLiteral("-2.000"));
    EXPECT_EQ(FormatarCasasDecimais(QString(), 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatarCasasDecimais(QStringLiteral("1.234,5678"), 2), QStringLiteral("1234.5678"));
    // With no decimals asked for and none typed, no trailing point is left.
    EXPECT_EQ(FormatarCasasDecimais(QStringLiteral("8"), 0), QStringLiteral("8"));
}

TEST(MorUtilsDocumentos, CPFeCNPJ)
{
    // For 529.982.247 the weighted sums are 295 and 347, which give the check digits 2 and 5, so
    // the ending 24 fails on the second digit alone. A CPF of one repeated digit satisfies both
    // sums and has to be refused by a rule of its own.
    struct Caso {
        const char* texto;
        bool cpf;
        bool valido;
    } casos[] = {
        {"529.982.247-25", true, true},
        {"52998224725", true, true},
        {"529.982.247-24", true, false},
        {"5299822472", true, false},         // short
        {"52998224725999", true, true},     // only the first 11 count
        {"000.000.000-00", true, false},     // one repeated digit
        {"111.111.111-11", true, false},
        {"999.999.999-99", true, false},
        {"11.222.333/0001-81", false, true},
        {"11222333000181", false, true},
        {"11.222.333/0001-82", false, false},
        {"00.000.000/0000-00", false, false},
        {"11.111.111/1111-11", false, false},
        {"1122233300018", false, false},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(c.cpf ? ValidarCPF(texto) : ValidarCNPJ(texto), c.valido) << c.texto;
    }
    // 15 digits: the framework check reads the first 14; the census check wants exactly 14.
    EXPECT_TRUE(ValidarCNPJ(QStringLiteral("112223330001815")));
    EXPECT_FALSE(TValida::ValidaCNPJ(QStringLiteral("112223330001815")));
    // Punctuation does not count towards the 14 digits.
    EXPECT_TRUE(TValida::ValidaCNPJ(QStringLiteral("11.222.333/0001-81")));
}

TEST(MorUtilsDocumentos, CodigoEscolaDoCenso)
{
    EXPECT_TRUE(TValida::ValidaCodigoEscola(32012345, 32));
    // The second argument has to agree with the leading 32 of the code.
    EXPECT_FALSE(TValida::ValidaCodigoEscola(32012345, 31));
    // This code starts with 32 too, but has seven digits instead of eight.
    EXPECT_FALSE(TValida::ValidaCodigoEscola(3201234, 32));
    // Zero turns off the comparison with the leading digits, not the check of the length.
    EXPECT_FALSE(TValida::ValidaCodigoEscola(3201234, 0));
    EXPECT_TRUE(TValida::ValidaCodigoEscola(32012345, 0));
}

TEST(MorUtilsTextos, ZerosESomenteNumeros)
{
    // The width is a minimum: a longer text comes back whole, never cut to fit.
    EXPECT_EQ(CompletarZeros(QStringLiteral("12345"), 3), QStringLiteral("12345"));
    EXPECT_EQ(CompletarZeros(QStringLiteral("7"), 3), QStringLiteral("007"));
    EXPECT_EQ(IntParaStrZeros(42, 5), QStringLiteral("00042"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("a1-2.3/4 ")), QStringLiteral("1234"));
}

TEST(MorUtilsDatas, DatasEHoras)
{
    // An unfilled mask is valid in its long and short forms, so a caller that requires a date or
    // hour must test for blank separately. Dates are read day first, which makes 10/13/2020 a
    // thirteenth month. Midnight is accepted as 00:00 but refused as 00:00:00, so the two lengths
    // cannot share one range check.
    struct Caso {
        const char* texto;
        bool data;
        bool valido;
    } casos[] = {
        {"  /  /    ", true, true},
        {"  /  /  ", true, true},
        {"  /    ", true, true},
        {"  /  ", true, true},
        {"   ", true, true},
        {"29/02/2024", true, true},
        {"29/02/2023", true, false},
        {"31/04/2020", true, false},
        {"1/2/20", true, true},
        {"10/13/2020", true, false},
        {"ab/cd/efgh", true, false},
        {"  :  :  ", false, true},
        {"  :  ", false, true},
        {"00:00", false, true},
        {"00:00:00", false, false},
        {"23:59", false, true},
        {"12:30:15", false, true},
        {"25:00", false, false},
        {"12:60", false, false},
        {"12", false, false},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(c.data ? ValidarData(texto) : ValidarHora(texto), c.valido) << c.texto;
    }
    QDate data;
    // The later checks read the date filled in here, so a failed conversion has to stop the test.
    ASSERT_TRUE(TextoParaData(QStringLiteral("05/03/2021"), data));
    EXPECT_EQ(data, QDate(2021, 3, 5));
    // A two-digit year is given its century: 99 becomes 1999, not the year 99.
    ASSERT_TRUE(TextoParaData(QStringLiteral("05/03/99"), data));
    EXPECT_EQ(data.year(), 1999);
}

TEST(MorUtilsEscolhas, NuloParaChavesSemValor)
{
    // Zero and negative keys both become a null value; only a positive key is kept.
    EXPECT_TRUE(IntOuNulo(0).isNull());
    EXPECT_TRUE(IntOuNulo(-3).isNull());
    EXPECT_EQ(IntOuNulo(12).toLongLong(), 12);
    EXPECT_TRUE(VarIfThen(false, 1, QVariant()).isNull());
    EXPECT_EQ(StrIfThen(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(FloatIfThen(false, 1.5, 2.5), 2.5);
}

TEST(MorUtilsVersao, SoOProgramaTemVersao)
{
    // The argument is the number of parts, so the points are one fewer: 3 gives a form like a.b.c.
    EXPECT_EQ(VersaoPrograma(3).count(QLatin1Char('.')), 2);
    EXPECT_EQ(VersaoPrograma(4).count(QLatin1Char('.')), 3);
    EXPECT_EQ(VersaoPrograma(1), VersaoPrograma(3).section(QLatin1Char('.'), 0, 0));
    // applicationFilePath needs a living QCoreApplication, so one must exist before this test
    // runs.
    EXPECT_EQ(VersaoArquivo(QCoreApplication::applicationFilePath(), 2), VersaoPrograma(2));
    EXPECT_TRUE(VersaoArquivo(QStringLiteral("/etc/hostname"), 3).isEmpty());
}

TEST(VelkorConvercao, SimNao)
{
    EXPECT_TRUE(TVelkorConvercao::SimParaBoolean(QStringLiteral("sim")));
    EXPECT_TRUE(TVelkorConvercao::SimParaBoolean(QStringLiteral("SIM")));
    // Only the whole word counts, in either case; other text gives false without an error.
    EXPECT_FALSE(TVelkorConvercao::SimParaBoolean(QStringLiteral("S")));
    EXPECT_FALSE(TVelkorConvercao::SimParaBoolean(QStringLiteral("NÃO")));
    EXPECT_EQ(TVelkorConvercao::BooleanParaSim(true), QStringLiteral("SIM"));
    EXPECT_EQ(TVelkorConvercao::BooleanParaSim(false), QStringLiteral("NÃO"));
}
