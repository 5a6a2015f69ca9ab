// The settings areas: names, values and codes.
#include "EnumModuloConfiguracoes.h"

#include <gtest/gtest.h>

using namespace EnModuloConfiguracoes;

TEST(EnumModuloConfiguracoes, NomesValoresECodigos)
{
    const QStringList nomes = Lista();
    ASSERT_EQ(nomes.size(), kQuantidade);
    EXPECT_EQ(nomes.first(), QStringLiteral("Geral"));
    EXPECT_EQ(nomes.last(), QStringLiteral("Ent. mantenedora"));
    for (int codigo = 0; codigo < kQuantidade; ++codigo) {
        const Valores valor = CodigoToModuloConfiguracoes(codigo);
        EXPECT_EQ(ToCodigo(valor), codigo);
        EXPECT_EQ(ToStr(valor), nomes.at(codigo));
        EXPECT_EQ(StrToModuloConfiguracoes(nomes.at(codigo)), valor);
    }
    EXPECT_EQ(ToStr(CensoEscolar), QStringLiteral("Censo escolar"));
    EXPECT_EQ(ToStr(CalendariosEscolares), QStringLiteral("Calendários escolares"));
    EXPECT_EQ(ToStr(EstabelecimentoEnsino), QStringLiteral("Estab. de ensino"));

    // Names compare exactly; anything else is Geral, and out of range is -1.
    EXPECT_EQ(StrToModuloConfiguracoes(QStringLiteral("MERENDA")), Geral);
    EXPECT_EQ(StrToModuloConfiguracoes(QStringLiteral("Modulos")), Geral);
    EXPECT_EQ(CodigoToModuloConfiguracoes(11), Geral);
    EXPECT_EQ(CodigoToModuloConfiguracoes(-1), Geral);
    EXPECT_EQ(ToCodigo(Valores(11)), -1);
    EXPECT_TRUE(ToStr(Valores(11)).isEmpty());
    EXPECT_EQ(ListaEstabelecimento(), QStringList(QStringLiteral("Estab. de ensino")));
}
