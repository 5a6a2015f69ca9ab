#include "ClsMascara.h"

#include <gtest/gtest.h>

TEST(Mascara, FormasDasMascarasDosCadastros)
{
    struct Caso {
        const TMascara& mascara;
        const char* vazia;
        const char* qt;
        const char* digitado;
        const char* armazenado;
        const char* semLiterais;
    };
    const Caso casos[] = {
        {Mascaras::Cep(), "     -   ", "00000-000; ", "32017900", "32017-900", "32017900"},
        {Mascaras::Data(), "  /  /    ", "00/00/0000; ", "14122026", "14/12/2026", "14122026"},
        {Mascaras::Cnpj(), "  .   .   /    -  ", "00.000.000/0000-00; ", "23456789000195", "23.456.789/0001-95",
         "23456789000195"},
        {Mascaras::Cpf(), "   .   .   -  ", "000.000.000-00; ", "12345678062", "123.456.780-62", "12345678062"},
        {Mascaras::Telefone(), "(  )              ", "(xx)xxxxxxxxxxxxxx; ", "3133525000", "(31)33525000      ",
         "3133525000"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.mascara.FormaVazia(), QString::fromUtf8(c.vazia));
        EXPECT_EQ(c.mascara.MascaraQt(), QString::fromUtf8(c.qt));
        EXPECT_TRUE(c.mascara.EstaVazio(c.mascara.FormaVazia()));
        EXPECT_TRUE(c.mascara.EstaVazio(QString()));
        const QString armazenado = c.mascara.Formatar(QString::fromUtf8(c.digitado));
        EXPECT_EQ(armazenado, QString::fromUtf8(c.armazenado)) << c.vazia;
        // The stored form comes back as it is, and gives its typed characters.
        EXPECT_EQ(c.mascara.Formatar(armazenado), armazenado);
        EXPECT_EQ(c.mascara.SemLiterais(armazenado), QString::fromUtf8(c.semLiterais));
        EXPECT_FALSE(c.mascara.EstaVazio(armazenado));
        EXPECT_EQ(c.mascara.Formatar(QString()), c.mascara.FormaVazia());
    }
    // A short blank date of older rows is blank too; a partly typed one is not.
    EXPECT_TRUE(Mascaras::Data().EstaVazio(QStringLiteral("  /  /  ")));
    EXPECT_FALSE(Mascaras::Data().EstaVazio(QStringLiteral("1 /  /    ")));
    // A partly typed CEP keeps its blanks where nothing was typed.
    EXPECT_EQ(Mascaras::Cep().Formatar(QStringLiteral("320")), QStringLiteral("320  -   "));
}
