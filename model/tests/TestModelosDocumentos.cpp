// Document models and the layout enumerations of courses, settings and diaries.
#include "ClsModeloDocumento.h"
#include "EnumFormatoCabecalhoAta.h"
#include "EnumFormatoTimbre.h"
#include "EnumFormatosImpressaoBoletim.h"
#include "EnumModeloAta.h"
#include "EnumModeloDiarioXml.h"
#include "EnumModeloHistorico.h"
#include "EnumOrdem.h"

#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// Checks both directions for codes 0 to 15. The texts must all differ, because a repeated one
// could give back only one of its two values.
TEST(EnumModeloHistorico, TabelaEBordas)
{
    const char* textos[] = {"",
                            "FUNDAMENTAL - PICOREDO",
                            "FUNDAMENTAL - CAFELDA",
                            "FUNDAMENTAL - CAFELDA (1º AO 5º ANO)",
                            "FUNDAMENTAL - FOZENDRA",
                            "FUNDAMENTAL - TORRILHA",
                            "FUNDAMENTAL - MARINCO",
                            "ENSINO FUNDAMENTAL",
                            "FUNDAMENTAL - QUINTELO",
                            "FUNDAMENTAL - SERRABEL (8 ANOS)",
                            "FUNDAMENTAL - SERRABEL (9 ANOS)",
                            "EJA",
                            "EJA - 1º E 2º CICLO",
                            "EJA - 3º E 4º CICLO",
                            "EJA - SERRABEL",
                            "EJA - LONTRAVO"};
    for (int v = 0; v <= 15; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnModeloHistorico::Valores(v);
        EXPECT_EQ(EnModeloHistorico::ToStr(valor), U8(textos[v]));
        EXPECT_EQ(EnModeloHistorico::StrToModeloHistorico(U8(textos[v])), valor);
    }
    // 20 lies outside the table and gives an empty text instead of an error.
    EXPECT_EQ(EnModeloHistorico::ToStr(EnModeloHistorico::Valores(20)), QString());
    // The lookup ignores the case of plain letters, and a text it does not know gives
    // SemModeloHistorico.
    EXPECT_EQ(EnModeloHistorico::StrToModeloHistorico(U8("eja - serrabel")), EnModeloHistorico::ModeloEjaSerrabel);
    EXPECT_EQ(EnModeloHistorico::StrToModeloHistorico(U8("OUTRO")), EnModeloHistorico::SemModeloHistorico);
    // The list holds just one of the fifteen named models, while the conversions above still
    // accept them all. Code that reads stored texts must therefore not use Lista to decide what is
    // valid.
    EXPECT_EQ(EnModeloHistorico::Lista(), QStringList{U8("ENSINO FUNDAMENTAL")});
}

TEST(EnumModeloAta, TabelaEBordas)
{
    const char* textos[] = {"",
                            "FUNDAMENTAL - PICOREDO",
                            "FUNDAMENTAL - CAFELDA",
                            "FUNDAMENTAL - CAFELDA (INTEGRAL)",
                            "FUNDAMENTAL - FOZENDRA",
                            "FUNDAMENTAL - TORRILHA",
                            "FUNDAMENTAL - MARINCO",
                            "FUNDAMENTAL (INTEGRAL) - MARINCO",
                            "ENSINO FUNDAMENTAL",
                            "FUNDAMENTAL - SERRABEL",
                            "FUNDAMENTAL - LONTRAVO",
                            "FUNDAMENTAL - VARGELO",
                            "EJA - 1º E 2º CICLO",
                            "EJA - 3º E 4º CICLO"};
    // Array position is the code again. These numbers are separate from those of the history
    // models: 3 is "FUNDAMENTAL - CAFELDA (INTEGRAL)" here and "FUNDAMENTAL - CAFELDA (1º AO 5º
    // ANO)" there.
    for (int v = 0; v <= 13; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnModeloAta::Valores(v);
        EXPECT_EQ(EnModeloAta::ToStr(valor), U8(textos[v]));
        EXPECT_EQ(EnModeloAta::StrToModeloAta(U8(textos[v])), valor);
    }
    EXPECT_EQ(EnModeloAta::ToStr(EnModeloAta::Valores(20)), QString());
    // The same text names a different model in each table.
    EXPECT_EQ(EnModeloHistorico::StrToModeloHistorico(U8("ENSINO FUNDAMENTAL")), 7);
    // The literal 8 ties the number to the text, so a value must never be carried from one
    // enumeration to the other as a plain integer.
    EXPECT_EQ(EnModeloAta::StrToModeloAta(U8("ENSINO FUNDAMENTAL")), 8);
    EXPECT_EQ(EnModeloAta::Lista(), QStringList{U8("ENSINO FUNDAMENTAL")});
}

TEST(EnumFormatos, TextosDasConfiguracoesComparamComAcentos)
{
    {
        using namespace EnFormatoCabecalhoAta;
        EXPECT_EQ(StrToFormatoCabecalhoAta(U8("detalhado")), CabecalhoDetalhado);
        // An unknown text gives the default layout, not an empty value, so a damaged setting still
        // selects a usable header.
        EXPECT_EQ(StrToFormatoCabecalhoAta(U8("qualquer")), CabecalhoDetalhado);
        EXPECT_EQ(StrToFormatoCabecalhoAta(U8("simplificado")), CabecalhoSimplificado);
        EXPECT_EQ(Padrao(), CabecalhoDetalhado);
    }

    // Upper and lower case are equal for the letterhead too: "ladoalado" finds TimbreLadoALado.
    EXPECT_EQ(EnFormatoTimbre::StrToFormatoTimbre(U8("ladoalado")), EnFormatoTimbre::TimbreLadoALado);
    EXPECT_EQ(EnFormatoTimbre::StrToFormatoTimbre(U8("EntidadeCentralizado")),
              EnFormatoTimbre::TimbreEntidadeCentralizado);
    EXPECT_EQ(EnFormatoTimbre::StrToFormatoTimbre(U8("?")), EnFormatoTimbre::Padrao());
    EXPECT_EQ(EnFormatoTimbre::Padrao(), EnFormatoTimbre::TimbreCentralizado);

    using namespace EnFormatosImpressaoBoletim;
    // This table has no empty first entry: code 0 is already "1 por página", and the order must be
    // that of Lista.
    const QStringList textos{U8("1 por página"), U8("1 por página (com gráfico de desempenho)"),
                             U8("2 por página"), U8("4 por página (paisagem)")};
    EXPECT_EQ(Lista(), textos);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(ToStr(Valores(v)), textos[v]);
        EXPECT_EQ(StrToFormatoImpressaoBoletim(textos[v]), v);
    }
    // The accented letter matches in upper case as well, unlike in the lookup of EnEnsino.
    EXPECT_EQ(StrToFormatoImpressaoBoletim(U8("1 POR PÁGINA")), UmPorPagina);
    // The fallback is DoisPorPagina, not the first value, so an unknown text prints two per page.
    EXPECT_EQ(StrToFormatoImpressaoBoletim(U8("3 por página")), DoisPorPagina);
    // The first code after the four texts gives an empty string.
    EXPECT_EQ(ToStr(Valores(4)), QString());
}

TEST(EnumOrdemEDiario, Textos)
{
    EXPECT_EQ(EnOrdem::ToStr(EnOrdem::Crescente), U8("Crescente"));
    EXPECT_EQ(EnOrdem::ToStr(EnOrdem::Decrescente), U8("Decrescente"));
    EXPECT_EQ(EnOrdem::ToStr(EnOrdem::SemOrdem), QString());
    EXPECT_EQ(EnOrdem::StrToOrdem(U8("decrescente")), EnOrdem::Decrescente);

    // These texts are converted in one direction only. The empty text and the unknown "OUTRO" both
    // give 0, and the lower-case "cafelda" and "marinco" check that case does not matter.
    const struct {
        const char* texto;
        int valor;
    } diarios[] = {{"", 0},         {"PICOREDO", 1}, {"cafelda", 2}, {"FOZENDRA", 3}, {"QUINTELO", 4},
                   {"VARGELO", 5},  {"marinco", 6},  {"OUTRO", 0}};
    for (const auto& c : diarios) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(EnModeloDiarioXml::StrToModeloDiarioXml(U8(c.texto)), c.valor);
    }
}

// Follows the ownership of the models: the main list holds them, and a filtered list only refers
// to them.
TEST(ListaModelosDocumentos, PorCodigoEPorModulo)
{
    TListaModelosDocumentos modelos;
    // Adiciona takes over the object and returns a plain pointer, which stays good only while the
    // list lives. The test keeps it to compare identities later.
    auto novo = [&](int codigo, const char* modulo) {
        auto m = std::make_unique<TModeloDocumento>();
        m->SetCodigo(codigo);
        m->SetModulo(U8(modulo));
        return modelos.Adiciona(std::move(m));
    };
    TModeloDocumento* declaracao = novo(1, "ALUNOS");
    novo(2, "SERVIDORES");
    TModeloDocumento* atestado = novo(3, "ALUNOS");

    // Compares addresses, so the lookup must return the stored object itself and not a copy.
    EXPECT_EQ(modelos.PorCodigo(3), atestado);
    EXPECT_EQ(modelos.PorCodigo(9), nullptr);
    {
        // The inner block frees the filtered list before the check on declaracao that follows it.
        auto doAluno = modelos.PorModulo(U8("ALUNOS"));
        // An assertion that stops the test, because Item(1) below would have nothing to return
        // with fewer than two models.
        ASSERT_EQ(doAluno->Quantidade(), 2);
        EXPECT_EQ(doAluno->Item(0), declaracao);
        EXPECT_EQ(doAluno->Item(1), atestado);
        // Module names are compared with case, unlike the enumeration texts: "Alunos" does not
        // find "ALUNOS".
        EXPECT_EQ(modelos.PorModulo(U8("Alunos"))->Quantidade(), 0);
    }
    EXPECT_EQ(declaracao->Codigo(), 1);  // still alive after the filter was freed
    // The static form accepts a null source list and still returns a list, an empty one, so
    // callers can loop without a null test.
    auto deNenhuma = TListaModelosDocumentos::PorModulo(nullptr, U8("ALUNOS"));
    ASSERT_NE(deNenhuma, nullptr);
    EXPECT_EQ(deNenhuma->Quantidade(), 0);
    EXPECT_EQ(TListaModelosDocumentos().PorCodigo(1), nullptr);
}

}  // namespace
