// The three forms of a grade text, on any locale, and the result wording
// that needs no database.
#include "ClsErroConversao.h"
#include "ClsTextoNota.h"
#include "UntLGNotasAlunos.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The machine's locale must not change a stored text: a German or Brazilian
// locale (decimal comma) and the C locale give the same.
class TextoNotaLocais : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override { QLocale::setDefault(m_anterior); }
    QLocale m_anterior;
};

TEST_P(TextoNotaLocais, ParaBancoDaAFormaArmazenada)
{
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"7,5", "7.500"},     {"7", "7.000"},        {"10,0", "10.000"},   {"0", "0.000"},
        {"-", "-2.000"},      {"-2", "-2.000"},      {"-2,0", "-2.000"},   {"-2.000", "-2.000"},
        {"", ""},             {"-1", ""},            {"-1,00", ""},        {"  ", ""},
        {"7.500", "7.500"},   {"7.5", "7.500"},      {"8,3333", "8.3333"}, {"1.234,5", "1234.500"},
        {" 6,25 ", "6.250"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoNota::ParaBanco(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;
}

TEST_P(TextoNotaLocais, ExibicaoUsaAsCasasDoCalendario)
{
    EXPECT_EQ(TextoNota::ParaExibicao(QStringLiteral("7.500"), 1), QStringLiteral("7,5"));
    EXPECT_EQ(TextoNota::ParaExibicao(QStringLiteral("7.500"), 2), QStringLiteral("7,50"));
    EXPECT_EQ(TextoNota::ParaExibicao(QStringLiteral("7.450"), 1), QStringLiteral("7,5"));
    EXPECT_EQ(TextoNota::ParaExibicao(QStringLiteral("-2.000"), 1), QStringLiteral("-2,0"));
    EXPECT_EQ(TextoNota::ParaExibicao(QString(), 1), QString());
    EXPECT_EQ(TextoNota::ParaGradeNotas(QStringLiteral("-2.000"), 1), QStringLiteral("-"));
    EXPECT_EQ(TextoNota::ParaGradeNotas(QStringLiteral("9.000"), 0), QStringLiteral("9"));
    // Stored, shown and stored again: the same text.
    for (const QString& armazenado : {QStringLiteral("7.500"), QStringLiteral("-2.000"), QStringLiteral("10.000")})
        EXPECT_EQ(TextoNota::ParaBanco(TextoNota::ParaExibicao(armazenado, 3)), armazenado);
}

INSTANTIATE_TEST_SUITE_P(Locais, TextoNotaLocais, ::testing::Values("C", "pt_BR", "de_DE", "en_US"));

TEST(TextoNota, TextoQueNaoENumeroNaoEGravado)
{
    for (const char* texto : {"A", "7,5,1", "7;DROP", "1e3", "--2", "7,"})
        EXPECT_THROW(TextoNota::ParaBanco(QString::fromLatin1(texto)), EErroConversao) << texto;
}

TEST(TextoNota, CasasDecimaisDoCalendario)
{
    EXPECT_EQ(TextoNota::CasasDecimais(QStringLiteral("2")), 2);
    EXPECT_EQ(TextoNota::CasasDecimais(QString()), 0);
    EXPECT_EQ(TextoNota::CasasDecimais(QStringLiteral("x")), 0);
}

// "REP. FREQ." has no course wording: it passes through without any query
// (here there is not even a database).
TEST(ResultadoPorDescricao, RepFreqPassaSemConsulta)
{
    TLGNotasAlunos logica;
    EXPECT_EQ(logica.ResultadoPorDescricao(1, QStringLiteral("REP. FREQ.")), QStringLiteral("REP. FREQ."));
    EXPECT_EQ(logica.ResultadoPorDescricao(1, QString()), QString());
    EXPECT_EQ(logica.ResultadoPorDescricao(1, QStringLiteral("   ")), QString());
    EXPECT_EQ(logica.DescricaoResultadoCurso(1, QStringLiteral("REP. FREQ.")), QStringLiteral("REP. FREQ."));
    EXPECT_EQ(logica.QuantidadeComandos(), 0);
}

}  // namespace
