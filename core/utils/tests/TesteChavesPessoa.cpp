// Whether a person's key is filled, in every form a row may hold it, and
// keys compared as their digits.
#include "ClsMascara.h"
#include "UntChavesPessoa.h"

#include <gtest/gtest.h>

TEST(ChavesPessoa, VaziaEmTodaFormaGravadaEComparadaPelosDigitos)
{
    // Both functions are run on each row, even the certificate number on the CPF check: they tell
    // whether a key is filled, not whether it is valid or of the right kind.
    const struct {
        const char* Texto;
        bool Preenchida;
    } casos[] = {
        {"", false},
        {"   .   .   -  ", false},  // the CPF window's blank mask
        {"..-", false},
        {"   ", false},
        {"111.444.777-35", true},
        {"11144477735", true},
        {"111111 01 55 2010 1 00012 021 0000123 38", true},
    };
    for (const auto& caso : casos) {
        const QString texto = QString::fromLatin1(caso.Texto);
        EXPECT_EQ(ChavesPessoa::CPFPreenchido(texto), caso.Preenchida) << caso.Texto;
        EXPECT_EQ(ChavesPessoa::CertidaoPreenchida(texto), caso.Preenchida) << caso.Texto;
    }
    // The blank forms come from the masks themselves, so a change of mask is covered too.
    EXPECT_FALSE(ChavesPessoa::CPFPreenchido(Mascaras::Cpf().FormaVazia()));
    EXPECT_FALSE(ChavesPessoa::CertidaoPreenchida(Mascaras::MatriculaCertidao().FormaVazia()));

    EXPECT_FALSE(ChavesPessoa::CodigoInepPreenchido(qint64(0)));
    // Zero and negative codes both count as not filled.
    EXPECT_FALSE(ChavesPessoa::CodigoInepPreenchido(qint64(-1)));
    // This code does not fit in 32 bits, hence the qint64.
    EXPECT_TRUE(ChavesPessoa::CodigoInepPreenchido(qint64(123456789012)));
    // A zero kept as text counts as empty like the number, spaces around it or not.
    EXPECT_FALSE(ChavesPessoa::CodigoInepPreenchido(QStringLiteral(" 0 ")));
    EXPECT_FALSE(ChavesPessoa::CodigoInepPreenchido(QString()));
    EXPECT_TRUE(ChavesPessoa::CodigoInepPreenchido(QStringLiteral("123456789012 ")));

    EXPECT_TRUE(ChavesPessoa::MesmaChave(QStringLiteral("111.444.777-35"), QStringLiteral("11144477735")));
    EXPECT_FALSE(ChavesPessoa::MesmaChave(QStringLiteral("111.444.777-35"), QStringLiteral("22233344405")));
    // Both sides have no digits, yet two empty keys are not the same key: otherwise people without
    // a CPF would match each other.
    EXPECT_FALSE(ChavesPessoa::MesmaChave(QStringLiteral("   .   .   -  "), QString()));
    EXPECT_EQ(ChavesPessoa::Digitos(QStringLiteral("111.444.777-35")), QStringLiteral("11144477735"));
}
