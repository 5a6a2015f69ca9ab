// Teaching modality and level, and the school's census items.
#include "ClsItemVinculoEscola.h"
#include "EnumEnsino.h"
#include "EnumModalidade.h"

#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// Each text's position in the array is its code, so "EJA" at index 3 must turn into 3 and back.
// Adding, removing or reordering texts here means changing the enumeration too.
TEST(EnumModalidade, Tabela)
{
    const char* textos[] = {"", "REGULAR", "ESPECIAL", "EJA", "PROFISSIONAL", "AEE", "ATIVIDADE COMPLEMENTAR"};
    for (int v = 0; v <= 6; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnModalidade::Valores(v);
        EXPECT_EQ(EnModalidade::ToStr(valor), U8(textos[v]));
        EXPECT_EQ(EnModalidade::CodigoToStr(v), U8(textos[v]));
        EXPECT_EQ(EnModalidade::ToCodigo(valor), v);
        EXPECT_EQ(EnModalidade::CodigoToModalidade(v), valor);
        EXPECT_EQ(EnModalidade::StrToModalidade(U8(textos[v])), valor);
    }
    // Codes past the table give an empty text, both from the raw number and from a value cast out
    // of range, and nothing throws.
    EXPECT_EQ(EnModalidade::CodigoToStr(9), QString());
    EXPECT_EQ(EnModalidade::ToStr(EnModalidade::Valores(9)), QString());
    EXPECT_EQ(EnModalidade::CodigoToModalidade(7), EnModalidade::NenhumaModalidade);
    EXPECT_EQ(EnModalidade::StrToModalidade(U8("atividade complementar")),
              EnModalidade::ModalidadeAtividadeComplementar);
    // A text that is not in the table falls back to the same value as code 0, so a caller cannot
    // tell an unknown text from an empty one.
    EXPECT_EQ(EnModalidade::StrToModalidade(U8("OUTRA")), EnModalidade::NenhumaModalidade);
}

TEST(EnumEnsino, Tabela)
{
    const char* textos[] = {"",
                            "EDUCAÇÃO INFANTIL",
                            "ENSINO FUNDAMENTAL",
                            "ENSINO MÉDIO",
                            "EDUCAÇÃO DE JOVENS E ADULTOS",
                            "EDUCAÇÃO INFANTIL E ENSINO FUNDAMENTAL",
                            "EDUCAÇÃO PROFISSIONAL",
                            "AEE",
                            "ATIVIDADE COMPLEMENTAR"};
    // Same scheme as the modality table, with nine positions, 0 to 8: index 2 must give "ENSINO
    // FUNDAMENTAL" and 2 again.
    for (int v = 0; v <= 8; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnEnsino::Valores(v);
        EXPECT_EQ(EnEnsino::ToStr(valor), U8(textos[v]));
        EXPECT_EQ(EnEnsino::ToCodigo(valor), v);
        EXPECT_EQ(EnEnsino::CodigoToEnsino(v), valor);
        EXPECT_EQ(EnEnsino::StrToEnsino(U8(textos[v])), valor);
    }
    EXPECT_EQ(EnEnsino::CodigoToEnsino(9), EnEnsino::NenhumEnsino);
    EXPECT_EQ(EnEnsino::StrToEnsino(U8("ensino fundamental")), EnEnsino::EnsinoFundamental);
    // Accented letters are not upper-cased by the lookup.
    EXPECT_EQ(EnEnsino::StrToEnsino(U8("ensino médio")), EnEnsino::NenhumEnsino);
    // One fewer than the nine codes checked above, so the list leaves one of them out.
    EXPECT_EQ(EnEnsino::Lista().size(), 8);
}

TEST(EtapaEscola, ItemDeCensoVazioAoCriar)
{
    TEtapaEscola etapa;
    EXPECT_EQ(etapa.Codigo(), 0);
    EXPECT_FALSE(etapa.Marcado());
    EXPECT_TRUE(etapa.Acao().Vazio());
    etapa.SetCodigoEtapaCenso(14);
    etapa.SetAcao({EnAcao::Inclusao});
    // Reads the action back through the base reference, which proves that the value set on the
    // derived object is the one the base sees.
    TItemVinculoEscola& item = etapa;
    EXPECT_EQ(item.Acao().ParaBits(), 2);
    EXPECT_EQ(etapa.CodigoEtapaCenso(), 14);
}

}  // namespace
