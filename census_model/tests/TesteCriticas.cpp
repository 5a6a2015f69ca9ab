// The critics list: its filters, its ownership and the person-key adjustment.
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "UntExcecoesExportacao.h"

#include <gtest/gtest.h>

namespace {

// Every field is fixed except type, module, code and school, so a test shows only what its filter
// reads. The record is "30" throughout, and the description is constant so that a test can read it
// back later.
void Adicionar(TListaCriticas& Lista, EnTipoCritica Tipo, const QString& Modulo, const QString& Codigo,
               const QString& Escola = QString())
{
    Lista.Adicionar(Tipo, Modulo, "30", Codigo, "NOME", "X", "1", "100", "SIM", "Literal",
                    "Descrição", Escola);
}

// The overload is picked by argument count, and the locals Seis, Oito and Doze name that count.
// All arguments after the type are text, so the compiler can't catch a shift: the second argument
// is the record in the six-argument form but the module in the other two.
TEST(TesteCriticas, ConstrutoresPreenchemOsCamposCertos)
{
    TListaCriticas Lista;
    Lista.Adicionar(EnTipoCritica::Erro, "00", "12", "Nome", "AB", "Curto.");
    Lista.Adicionar(EnTipoCritica::Alerta, "Turmas", "20", "7", "3", "Nome", "", "Vazio.");
    Lista.Adicionar(EnTipoCritica::Erro, "Escolas", "00", "35000001", "CEP", "1", "4", "8", "SIM",
                    "Literal", "Tamanho.", "35000001");
    // An assertion, because the lines below index positions 0 to 2.
    ASSERT_EQ(Lista.GetCount(), 3);

    const TCritica* Seis = Lista.GetItens(0);
    EXPECT_EQ(Seis->Tipo(), EnTipoCritica::Erro);
    EXPECT_EQ(Seis->Registro(), "00");
    EXPECT_EQ(Seis->Codigo(), "12");
    EXPECT_EQ(Seis->Descricao(), "Curto.");
    EXPECT_EQ(Seis->Modulo(), "");

    const TCritica* Oito = Lista.GetItens(1);
    EXPECT_EQ(Oito->Modulo(), "Turmas");
    EXPECT_EQ(Oito->CodigoTurma(), "3");
    EXPECT_EQ(Oito->Campo(), "Nome");
    EXPECT_EQ(Oito->NumeroLinha(), "");

    const TCritica* Doze = Lista.GetItens(2);
    EXPECT_EQ(Doze->NumeroLinha(), "4");
    EXPECT_EQ(Doze->TamanhoMaximo(), "8");
    EXPECT_EQ(Doze->Obrigatorio(), "SIM");
    EXPECT_EQ(Doze->TipoDado(), "Literal");
    EXPECT_EQ(Doze->CodigoEscolaInep(), "35000001");
    EXPECT_EQ(Doze->CodigoTurma(), "");

    TCritica Vazia;
    EXPECT_EQ(Vazia.Tipo(), EnTipoCritica::Indefinido);
    // Valid positions run from 0 to GetCount() - 1, so with three critics both 3 and -1 throw
    // instead of returning null.
    EXPECT_THROW(Lista.GetItens(3), IndiceListaException);
    EXPECT_THROW(Lista.GetItens(-1), IndiceListaException);
}

TEST(TesteCriticas, FiltrosNaoPossuemAsCriticas)
{
    TListaCriticas Lista;
    Adicionar(Lista, EnTipoCritica::Alerta, "Alunos", "7");
    Adicionar(Lista, EnTipoCritica::Alerta, "Turmas", "3");
    Adicionar(Lista, EnTipoCritica::Alerta, "Alunos", "3");
    Adicionar(Lista, EnTipoCritica::Alerta, "Alunos", "7");

    // A filter that matches nothing gives an empty list, not null, so callers may dereference the
    // result.
    EXPECT_EQ(Lista.GetItensPorTipo(EnTipoCritica::Erro)->GetCount(), 0);
    // Codes come out once each, in order of first appearance: "Alunos" holds 7, 3, 7 and gives 7,
    // 3. The code filter below ignores the module, so "3" matches one critic of "Turmas" and one
    // of "Alunos".
    EXPECT_EQ(Lista.GetListaCodigosPorModulo("Alunos"), QStringList({"7", "3"}));
    EXPECT_EQ(Lista.GetItensPorCodigo("3")->GetCount(), 2);
    {
        // The inner scope destroys the filtered list before the source is read again. Its items
        // are the source's own pointers: position 1 here is position 2 there, as the "Turmas"
        // critic is skipped.
        auto PorModulo = Lista.GetItensPorModulo("Alunos");
        ASSERT_EQ(PorModulo->GetCount(), 3);
        EXPECT_FALSE(PorModulo->PossuiOwnership());
        EXPECT_EQ(PorModulo->GetItens(1), Lista.GetItens(2));
    }
    // The filtered list is gone; the source still holds every critic intact.
    ASSERT_EQ(Lista.GetCount(), 4);
    for (int i = 0; i < Lista.GetCount(); ++i)
        EXPECT_EQ(Lista.GetItens(i)->Descricao(), "Descrição");
}

// Critics of no module are listed under the general module, beside the
// critics given that module by name.
TEST(TesteCriticas, SemModuloFicaNoModuloGeral)
{
    TListaCriticas Lista;
    // The six-argument form sets no module; its first text is the record, here empty.
    Lista.Adicionar(EnTipoCritica::Erro, "", "7", "", "", "Sem módulo.");
    Adicionar(Lista, EnTipoCritica::Erro, TCritica::ModuloGeral(), "8");
    Adicionar(Lista, EnTipoCritica::Erro, "Alunos", "9");
    EXPECT_EQ(TCritica::ModuloGeral(), "Geral");
    EXPECT_EQ(Lista.GetItensPorModulo("Geral")->GetCount(), 2);
    EXPECT_EQ(Lista.GetListaCodigosPorModulo("Geral"), QStringList({"7", "8"}));
    // Asking for the empty module finds only critic "7", so the general module is a superset: it
    // gives "7" and "8".
    EXPECT_EQ(Lista.GetItensPorModulo("")->GetCount(), 1);
}

TEST(TesteCriticas, FiltroPorTipoEEscola)
{
    TListaCriticas Lista;
    Adicionar(Lista, EnTipoCritica::Erro, "Escolas", "a", "35000002");
    Adicionar(Lista, EnTipoCritica::Erro, "Escolas", "b", "35000001");
    Adicionar(Lista, EnTipoCritica::Alerta, "Escolas", "c", "35000001");
    Adicionar(Lista, EnTipoCritica::Erro, "Escolas", "d", "0");
    Adicionar(Lista, EnTipoCritica::Erro, "Escolas", "e", "35000002");

    TEscolaCenso Primeira, Segunda, SemCodigo;
    Primeira.SetCodigoInep(35000001);
    Segunda.SetCodigoInep(35000002);
    // The result follows this list of schools, and within each school the order of the critics.
    // Primeira gives b, SemCodigo nothing, Segunda a and e, and the repeated Primeira gives b
    // again. Critic c has the wrong type, and d, with school "0", isn't matched by the school
    // whose code was never set.
    const QList<TEscolaCenso*> Escolas = {&Primeira, &SemCodigo, &Segunda, &Primeira};
    auto Erros = Lista.GetItensPorTipoeEscola(EnTipoCritica::Erro, Escolas);
    QStringList Codigos;
    for (int i = 0; i < Erros->GetCount(); ++i)
        Codigos.append(Erros->GetItens(i)->Codigo());
    EXPECT_EQ(Codigos, QStringList({"b", "a", "e", "b"}));
}

TEST(TesteCriticas, RemocaoESubstituicao)
{
    TListaCriticas Lista;
    Adicionar(Lista, EnTipoCritica::Erro, "Alunos", "1");
    Adicionar(Lista, EnTipoCritica::Erro, "Alunos", "2");
    Adicionar(Lista, EnTipoCritica::Erro, "Alunos", "3");

    EXPECT_FALSE(Lista.RemoverPorCodigo("9"));
    EXPECT_EQ(Lista.GetCount(), 3);
    EXPECT_EQ(Lista.CriticaPorCodigo("9"), nullptr);
    EXPECT_TRUE(Lista.RemoverPorCodigo("2"));
    EXPECT_EQ(Lista.GetCount(), 2);
    // Removal closes the gap, so critic "3" moves from position 2 to position 1.
    EXPECT_EQ(Lista.CriticaPorCodigo("3"), Lista.GetItens(1));

    // Same critic at the same place: nothing changes.
    EXPECT_FALSE(Lista.SetItens(0, Lista.GetItens(0)));
    // Another critic: the old one goes, the new one is appended.
    auto* Nova = new TCritica(EnTipoCritica::Alerta, "30", "4", "NOME", "", "Nova.");
    // Success hands Nova to the list, which is why it is allocated with new and never deleted
    // here. The replacement doesn't keep the position: codes 1, 3 become 3, 4.
    EXPECT_TRUE(Lista.SetItens(0, Nova));
    ASSERT_EQ(Lista.GetCount(), 2);
    EXPECT_EQ(Lista.GetItens(0)->Codigo(), "3");
    EXPECT_EQ(Lista.GetItens(1), Nova);
    // A position outside the list: nothing changes, the caller keeps it.
    TCritica Fora;
    // Fora lives on the stack, so the list must not take ownership of it when it refuses the
    // position.
    EXPECT_FALSE(Lista.SetItens(5, &Fora));
    EXPECT_EQ(Lista.GetCount(), 2);
}

TEST(TesteCriticas, AjustarModulosRegistro30)
{
    TListaCriticas Lista;
    // The code's prefix decides the module, whatever the module was before: "ALU" gives "Alunos"
    // and "PROF" gives "Servidores", and the prefix is cut off. "AL" is too short to match and
    // "77" has no prefix, so both stay as they are. "ALU" alone matches and leaves an empty code.
    Adicionar(Lista, EnTipoCritica::Erro, "Servidores | Alunos", "ALU123");
    Adicionar(Lista, EnTipoCritica::Erro, "Gestor", "PROF45");
    Adicionar(Lista, EnTipoCritica::Erro, "Turmas", "AL");
    Adicionar(Lista, EnTipoCritica::Erro, "Turmas", "77");
    Adicionar(Lista, EnTipoCritica::Erro, "Escolas", "ALU");

    EXPECT_TRUE(Lista.AjustarModulosRegistro30());
    struct Esperado { const char* Modulo; const char* Codigo; };
    const Esperado Casos[] = {
        {"Alunos", "123"}, {"Servidores", "45"}, {"Turmas", "AL"}, {"Turmas", "77"}, {"Alunos", ""},
    };
    // Casos runs parallel to the critics in insertion order, as the adjustment edits them in
    // place; the index is printed to identify a failing row.
    for (int i = 0; i < Lista.GetCount(); ++i) {
        EXPECT_EQ(Lista.GetItens(i)->Modulo(), Casos[i].Modulo) << i;
        EXPECT_EQ(Lista.GetItens(i)->Codigo(), Casos[i].Codigo) << i;
    }
}

}
