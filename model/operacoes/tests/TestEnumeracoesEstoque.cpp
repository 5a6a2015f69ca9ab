// The stock and meal enumerations, row by row, with their edge rows.
#include "EnumTipoOperacao.h"
#include "EnumTrimestre.h"
#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// One value with its expected full text and its one-letter code, both empty where the value has no
// entry.
struct LinhaOperacao {
    int valor;
    const char* texto;
    const char* sigla;
};

TEST(EnumTipoOperacao, TabelaEmAmbosOsSentidos)
{
    // The reverse lookup is checked for 1 and 2 alone. Values 0, 3 and 255 share the empty text,
    // which reads back as 0, so 3 and 255 could not make the round trip.
    const LinhaOperacao linhas[] = {{0, "", ""}, {1, "ENTRADA", "E"}, {2, "SAÍDA", "S"}, {3, "", ""}, {255, "", ""}};
    for (const LinhaOperacao& l : linhas) {
        SCOPED_TRACE(l.valor);
        const auto valor = EnTipoOperacao::Valores(l.valor);
        EXPECT_EQ(EnTipoOperacao::ToStr(valor), U8(l.texto));
        EXPECT_EQ(EnTipoOperacao::ToSigla(valor), U8(l.sigla));
        if (l.valor == 1 || l.valor == 2) {
            EXPECT_EQ(EnTipoOperacao::StrToTipoOperacao(U8(l.texto)), valor);
            EXPECT_EQ(EnTipoOperacao::SiglaToTipoOperacao(U8(l.sigla)), valor);
        }
    }
}

TEST(EnumTipoOperacao, TextosLidosSoComMaiusculasDeAaZ)
{
    // Accented letters are compared as they stand: sAÍDA becomes SAÍDA and matches, but the í of
    // Saída stays lower-case and gives 0. Spaces are not trimmed.
    const struct {
        const char* texto;
        int tipo;
    } textos[] = {{"entrada", 1}, {"sAÍDA", 2}, {"Saída", 0}, {"SAIDA", 0}, {"", 0}, {" ENTRADA", 0}};
    for (const auto& t : textos) {
        SCOPED_TRACE(t.texto);
        EXPECT_EQ(EnTipoOperacao::StrToTipoOperacao(U8(t.texto)), t.tipo);
    }
    // The whole text must be one known letter, so ES does not count as E.
    const struct {
        const char* sigla;
        int tipo;
    } siglas[] = {{"s", 2}, {"e", 1}, {"X", 0}, {"", 0}, {"ES", 0}};
    for (const auto& s : siglas) {
        SCOPED_TRACE(s.sigla);
        EXPECT_EQ(EnTipoOperacao::SiglaToTipoOperacao(U8(s.sigla)), s.tipo);
    }
}

// Values run from 0 to 3 and quarter numbers from 1 to 4. The loop also collects the texts,
// because Lista must return them in value order.
TEST(EnumTrimestre, TabelaNumerosETextos)
{
    const char* textos[] = {"1º - JANEIRO/FEVEREIRO/MARÇO", "2º - ABRIL/MAIO/JUNHO", "3º - JULHO/AGOSTO/SETEMBRO",
                            "4º - OUTUBRO/NOVEMBRO/DEZEMBRO"};
    QStringList esperada;
    for (int v = 0; v <= 3; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnTrimestre::Valores(v);
        EXPECT_EQ(EnTrimestre::ToNumero(valor), v + 1);
        EXPECT_EQ(EnTrimestre::NumeroToTrimestre(v + 1), valor);
        EXPECT_EQ(EnTrimestre::ToStr(valor), U8(textos[v]));
        EXPECT_EQ(EnTrimestre::StrToTrimestre(U8(textos[v])), valor);
        esperada << U8(textos[v]);
    }
    EXPECT_EQ(EnTrimestre::Lista(), esperada);
}

TEST(EnumTrimestre, ValoresETextosForaDaTabela)
{
    // An unknown value becomes number 0, but number 0 reads back as the first quarter.
    EXPECT_EQ(EnTrimestre::ToNumero(EnTrimestre::Valores(4)), 0);
    EXPECT_EQ(EnTrimestre::ToNumero(EnTrimestre::Valores(255)), 0);
    EXPECT_EQ(EnTrimestre::ToStr(EnTrimestre::Valores(4)), QString());
    // Unknown and null texts fall back to the first quarter, so the result alone does not tell a
    // caller that the text was invalid.
    EXPECT_EQ(EnTrimestre::StrToTrimestre(U8("5º - NENHUM")), EnTrimestre::PrimeiroTrimestre);
    EXPECT_EQ(EnTrimestre::StrToTrimestre(QString()), EnTrimestre::PrimeiroTrimestre);
    // Lower-case letters a to z are upper-cased.
    EXPECT_EQ(EnTrimestre::StrToTrimestre(U8("3º - julho/agosto/setembro")), EnTrimestre::TerceiroTrimestre);
    // Quarters two to four are used for the case checks, since the first would also come out of a
    // failed match.
    EXPECT_EQ(EnTrimestre::StrToTrimestre(U8("2º - Abril/Maio/Junho")), EnTrimestre::SegundoTrimestre);
    EXPECT_EQ(EnTrimestre::StrToTrimestre(U8("4º - outubro/novembro/dezembro")), EnTrimestre::QuartoTrimestre);
    EXPECT_EQ(EnTrimestre::NumeroToTrimestre(0), EnTrimestre::PrimeiroTrimestre);
    EXPECT_EQ(EnTrimestre::NumeroToTrimestre(5), EnTrimestre::PrimeiroTrimestre);
}

}  // namespace
