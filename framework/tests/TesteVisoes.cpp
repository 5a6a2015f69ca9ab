/*
 * Pins down names and numbers of the EnVisoes types in both directions, from index to name through
 * ToStr and from name to index through StrToVisao. The expected names are written out literally,
 * so renaming or reordering a view checked here fails the test.
 */
#include "EnumVisoes.h"

#include <gtest/gtest.h>

TEST(Visoes, ListasNomesEBusca)
{
    const QStringList alunos = EnVisoesAlunos::Lista();
    ASSERT_EQ(alunos.size(), 6);
    EXPECT_EQ(alunos.first(), "PADRÃO");
    EXPECT_EQ(EnVisoesAlunos::ToStr(3), "PRÉ-MATRÍCULAS/REMATRÍCULAS");
    EXPECT_EQ(EnVisoesAlunos::StrToVisao("CENSO FINAL"), 5);
    // Exact comparison: another case or an unknown name is the last view.
    EXPECT_EQ(EnVisoesAlunos::StrToVisao("padrão"), 5);
    // The last index stands for an unknown name, so 3 here implies four views and 0 below a single
    // one.
    EXPECT_EQ(EnVisoesServidores::StrToVisao("?"), 3);
    EXPECT_EQ(EnVisoesTurmas::StrToVisao("?"), 2);
    EXPECT_EQ(EnVisoesHistoricos::StrToVisao("?"), 1);
    EXPECT_EQ(EnVisoesTransferencias::StrToVisao("?"), 0);
    EXPECT_EQ(EnVisoesServidores::ToStr(3), "FUNCIONÁRIOS CENSO INICIAL");
    EXPECT_EQ(EnVisoesMovEstoque::Lista(), QStringList({"PADRÃO", "ITENS MOVIMENTAÇÃO"}));
    EXPECT_EQ(EnVisoesAtas::StrToVisao("NÃO FINALIZADAS"), 2);
    // An empty string passes here too, since QString compares null and empty as equal.
    EXPECT_EQ(EnVisoesRefeicoes::ToStr(1), QString());
    for (const QStringList& l : {EnVisoesEscolas::Lista(), EnVisoesCursos::Lista(), EnVisoesTurmas::Lista(),
                                 EnVisoesHistoricos::Lista(), EnVisoesTransferencias::Lista(),
                                 EnVisoesCalendarios::Lista(), EnVisoesLivros::Lista(), EnVisoesProdutos::Lista()})
        EXPECT_EQ(l.first(), "PADRÃO");
}
