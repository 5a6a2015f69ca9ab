// The texts of the series entries: hours and minutes, and grades written
// with the decimal comma and read in either form.
#include "UntLGSeriesHistorico.h"
#include "UntTextosHistorico.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace TextosHistorico;

TEST(TextosHistorico, HorasEmValorETextoDeVolta)
{
    // What follows the colon counts minutes, so 1:5 is one hour and five minutes, while 7,5 is a
    // decimal figure. A missing side counts as 0, and text with no number gives 0.
    const struct {
        const char* texto;
        double valor;
    } textos[] = {{"2:30", 2.5}, {"1:5", 1 + 5 / 60.0}, {"10", 10}, {"7,5", 7.5}, {"", 0}, {"-", 0},
                  {":30", 0.5}, {"3:", 3}, {"800:30", 800.5}, {"abc", 0}};
    for (const auto& caso : textos)
        EXPECT_DOUBLE_EQ(TLGSeriesHistorico::TextoParaValor(QString::fromUtf8(caso.texto)), caso.valor) << caso.texto;

    // Minutes are rounded and carried into the hours: 1.9999 hours are 119.994 minutes, so 2:00.
    // An exact half goes to the even minute: 2.125 leaves 7.5 and reads 08, 2.375 leaves 22.5 and
    // reads 22.
    const struct {
        double valor;
        const char* texto;
    } valores[] = {{2.5, "2:30"}, {1.75, "1:45"}, {3, "3:00"}, {1.9999, "2:00"}, {0, ""}, {-1, ""},
                   {0.1, "0:06"}, {59.999, "60:00"}, {2.125, "2:08"}, {2.375, "2:22"}};
    for (const auto& caso : valores)
        EXPECT_EQ(TLGSeriesHistorico::ValorParaHoras(caso.valor), QString::fromUtf8(caso.texto)) << caso.valor;
}

TEST(TextosHistorico, NotasGravadasComVirgulaQualquerQueSejaOLocale)
{
    // A machine set to another locale must not change what is written.
    const QLocale anterior;
    // The default locale belongs to the whole process, so the test puts the former one back at its
    // end. A failed EXPECT does not stop the test, so that line is still reached.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Text that is not one number is written back untouched, and -1 decimals leaves 7,5 as it is.
    const struct {
        const char* nota;
        int decimais;
        const char* gravada;
    } casos[] = {{"7,5", 2, "7,50"}, {"7.5", 2, "7,50"}, {"7.500", 1, "7,5"}, {"10", 2, "10,00"},
                 {"7,5", -1, "7,5"}, {"A", 2, "A"}, {"-", 2, "-"}, {"7.5.1", 2, "7.5.1"}, {"6,125", 2, "6,13"}};
    for (const auto& caso : casos)
        EXPECT_EQ(NotaParaGravar(QString::fromUtf8(caso.nota), caso.decimais), QString::fromUtf8(caso.gravada))
            << caso.nota;
    QLocale::setDefault(anterior);
}

TEST(TextosHistorico, NotasLidasNasDuasFormas)
{
    // A stored -2, in each form listed, is read as a dash; in 7.500 only the separator changes and
    // the three decimals stay.
    const struct {
        const char* gravada;
        const char* lida;
    } casos[] = {{"-2.000", "-"}, {"-2,000", "-"}, {"-2", "-"}, {"7.500", "7,500"}, {"7,50", "7,50"},
                 {"B", "B"}, {"", ""}, {"-", "-"}};
    for (const auto& caso : casos)
        EXPECT_EQ(NotaLida(QString::fromUtf8(caso.gravada)), QString::fromUtf8(caso.lida)) << caso.gravada;
}

TEST(TextosHistorico, DatasDeTerminoVaziasSaoNulas)
{
    // An unfilled mask and an impossible day or month give null, just as empty text does.
    for (const char* texto : {"  /  /    ", "null", "", "32/13/2026"})
        EXPECT_TRUE(DataTextoOuNulo(QString::fromUtf8(texto)).isNull()) << texto;
    EXPECT_EQ(DataTextoOuNulo(QStringLiteral("15/12/2026")).toDate(), QDate(2026, 12, 15));
}
