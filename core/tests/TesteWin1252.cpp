/*
 * Checks the conversion between QString text and Windows-1252 bytes, then the upper-casing and
 * name ordering of Texto. The codec is tried both ways over the byte range and with a character it
 * must refuse. The text tests run plain tables of input and expected output, so a new case is one
 * more row.
 */
#include "ClsTexto.h"
#include "ClsWin1252.h"
#include "UntExcecoes.h"

#include <gtest/gtest.h>

TEST(Win1252, IdaEVoltaDeTodoByteDefinido)
{
    QByteArray todos;
    // b is an int so that it can reach 256 and end the loop. Zero is left out.
    for (int b = 1; b < 256; ++b)
        todos.append(char(b));
    EXPECT_EQ(Win1252::Codificar(Win1252::Decodificar(todos)), todos);
    EXPECT_EQ(Win1252::Codificar(QStringLiteral("João Ação ç º €")),
              QByteArray("Jo\xe3o A\xe7\xe3o \xe7 \xba \x80"));
}

TEST(Win1252, CaractereForaDaTabelaRecusadoComMensagemClara)
{
    EXPECT_FALSE(Win1252::Representavel(QStringLiteral("Ω")));
    try {
        Win1252::Codificar(QStringLiteral("abc Ω"));
        FAIL() << "deveria recusar";
    } catch (const Excecao& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("'Ω'")));
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("U+03A9")));
    }
}

TEST(Texto, AsDuasMaiusculas)
{
    struct Caso {
        const char* entrada;
        const char* az;
        const char* w1252;
    };
    // MaiusculaAZ changes only a to z, so "ação" gives "AçãO"; MaiusculaWin1252 also raises
    // accented letters, ÿ and œ included.
    const Caso casos[] = {
        {"configuracoes", "CONFIGURACOES", "CONFIGURACOES"},
        {"ação é ótima", "AçãO é óTIMA", "AÇÃO É ÓTIMA"},
        {"nº 5 ÿ œ", "Nº 5 ÿ œ", "Nº 5 Ÿ Œ"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Texto::MaiusculaAZ(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.az)) << c.entrada;
        EXPECT_EQ(Texto::MaiusculaWin1252(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.w1252)) << c.entrada;
    }
}

TEST(Texto, NomesEmOrdemDeLeitorPortugues)
{
    QStringList nomes = {"Belo Jardim", "Escola 10", "ana", "Belém de Maria", "Álvares Florence", "Escola 2",
                         "Abreu e Lima", "Ana"};
    Texto::OrdenarNomes(nomes);
    // Accents do not separate letters, digits compare as numbers (2 before 10), and "ana" precedes
    // "Ana".
    EXPECT_EQ(nomes, QStringList({"Abreu e Lima", "Álvares Florence", "ana", "Ana", "Belém de Maria", "Belo Jardim",
                                  "Escola 2", "Escola 10"}));
    EXPECT_LT(Texto::CompararNomes("Belém de Maria", "Belo Jardim"), 0);
    EXPECT_GT(Texto::CompararNomes("Belo Jardim", "Belém de Maria"), 0);
    EXPECT_EQ(Texto::CompararNomes("Vitória", "Vitória"), 0);
}
