// The records of access control: profile entries, profiles, accounts.
#include "ClsAcoesPerfil.h"
#include "ClsContaUsuario.h"
#include "ClsPerfil.h"
#include "EnumModulos.h"

#include <gtest/gtest.h>

TEST(ModeloAcesso, ObterAcaoCompareExatamenteEAcrescentaNegada)
{
    TAcoesPerfil acoes;
    TAcaoPerfil* primeira = acoes.ObterAcao("ALUNOS", "Incluir");
    primeira->SetPermitido(true);
    EXPECT_EQ(acoes.ObterAcao("ALUNOS", "Incluir"), primeira) << "the same pair is found, not added again";
    EXPECT_EQ(acoes.Quantidade(), 1);

    // Unlike the permission checks, the lookup keeps letter case.
    TAcaoPerfil* outra = acoes.ObterAcao("Alunos", "Incluir");
    // "ALUNOS" and "Alunos" differ only in case, so the second lookup finds no match and appends
    // its own entry at index 1, denied even though the first one was permitted.
    EXPECT_NE(outra, primeira);
    EXPECT_FALSE(outra->Permitido());
    EXPECT_EQ(acoes.Quantidade(), 2);
    EXPECT_EQ(acoes.GetItem(1), outra);
    // With two entries, index 2 is just past the end. Both out-of-range sides give null instead of
    // raising.
    EXPECT_EQ(acoes.GetItem(2), nullptr);
    EXPECT_EQ(acoes.GetItem(-1), nullptr);
}

TEST(ModeloAcesso, PerfilNovoECopia)
{
    TPerfil perfil;
    // A default-built profile already owns an empty entry list, so chained calls such as
    // Acoes()->ObterAcao() need no null test.
    EXPECT_TRUE(perfil.PermitirAlterarExcluir());
    EXPECT_EQ(perfil.Codigo(), 0);
    ASSERT_NE(perfil.Acoes(), nullptr);
    EXPECT_TRUE(perfil.Acoes()->Vazia());

    perfil.SetCodigo(7);
    perfil.SetNome("SECRETARIA");
    // Each value set here differs from its default, so a field left out of the copy would show.
    perfil.SetPermitirAlterarExcluir(false);
    perfil.Acoes()->ObterAcao("Escolas", "Alterar")->SetPermitido(true);
    auto copia = perfil.Copia();
    EXPECT_EQ(copia->Codigo(), 7);
    EXPECT_EQ(copia->Nome(), "SECRETARIA");
    EXPECT_FALSE(copia->PermitirAlterarExcluir());
    ASSERT_EQ(copia->Acoes()->Quantidade(), 1);
    EXPECT_NE(copia->Acoes()->Item(0), perfil.Acoes()->Item(0)) << "entries are copied, not shared";
    EXPECT_TRUE(copia->Acoes()->Item(0)->Permitido());
}

TEST(ModeloAcesso, ContaGuardaUmaCopiaDoPerfilEscolhido)
{
    TContaUsuario conta;
    {
        // The inner scope destroys the list before the checks. An account that kept only the
        // returned pointer would be left dangling.
        TListaPerfis lista;
        auto perfil = std::make_unique<TPerfil>();
        perfil->SetCodigo(3);
        perfil->SetNome("PROFESSOR");
        conta.CopiarPerfil(lista.Adiciona(std::move(perfil)));
    }
    // The list that held the chosen profile is gone; the account's is its own.
    ASSERT_NE(conta.Perfil(), nullptr);
    EXPECT_EQ(conta.Perfil()->Codigo(), 3);
    EXPECT_EQ(conta.Perfil()->Nome(), "PROFESSOR");
}

TEST(ModeloAcesso, NomesDosModulos)
{
    // Values without a name, here 0 and 50, give an empty string rather than an error.
    EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(0)), QString());
    EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(50)), QString());
    EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(7)), "Turmas");
    EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(8)), "Turmas AEE");
    EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(9)), "Turmas complementares");
}
