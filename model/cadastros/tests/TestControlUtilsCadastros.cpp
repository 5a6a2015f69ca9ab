// The census critics about deficiencies and the movement history texts.
#include "EnumDeficiencia.h"
#include "UntLGControlUtilsCadastros.h"
#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// The position is the deficiency code minus one, so 'Surdez' at index 2 belongs to code 3.
// Changing the order would give the codes other names and break the expected texts below.
const char* const kNomes[] = {"Cegueira",          "Baixa visão",        "Surdez",
                              "Deficiência auditiva", "Surdocegueira",   "Deficiência física",
                              "Deficiência intelectual", "Deficiência múltipla", "Transtorno do espectro autista",
                              "Altas habilidades/superdotação"};

// The whole deficiency table, with the given codes checked.
std::unique_ptr<TListaItens> Tabela(std::initializer_list<int> marcados)
{
    auto itens = std::make_unique<TListaItens>();
    // The upper bound must match the ten names in kNomes, since each code reads the entry before
    // its own number.
    for (int codigo = 1; codigo <= 10; ++codigo) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(codigo);
        item->SetNome(U8(kNomes[codigo - 1]));
        // With an empty list the search finds nothing, so all ten items stay unchecked.
        item->SetMarcado(std::find(marcados.begin(), marcados.end(), codigo) != marcados.end());
        // The list takes the ownership, so the item is filled in before the move and is null after
        // it.
        itens->Adiciona(std::move(item));
    }
    return itens;
}

TEST(CriticaDeficiencias, CombinacoesExcluidas)
{
    // Each row holds the changed code, the checked codes and the expected text. The initializer
    // lists do not own their numbers, but brace-initialising the array keeps those numbers alive
    // as long as casos. The exclusions are mutual: 1 excludes 2, 3 and 5, and each of these
    // excludes 1. A message names the whole excluded set and not just what is checked, so {1, 2}
    // also mentions 'Surdez' and 'Surdocegueira'.
    const struct {
        int alterado;
        std::initializer_list<int> marcados;
        const char* texto;
    } casos[] = {
        {1, {1, 2}, "Quando a deficiência 'Cegueira' for selecionada, nenhuma das outras deficiências 'Baixa visão', "
                    "'Surdez' e 'Surdocegueira' podem ser selecionadas."},
        {1, {1, 4, 6}, ""},
        {2, {2, 5}, "Quando a deficiência 'Baixa visão' for selecionada, nenhuma das outras deficiências 'Cegueira' e "
                    "'Surdocegueira' podem ser selecionadas."},
        {3, {3, 4}, "Quando a deficiência 'Surdez' for selecionada, nenhuma das outras deficiências 'Cegueira', "
                    "'Deficiência auditiva' e 'Surdocegueira' podem ser selecionadas."},
        {4, {4, 3}, "Quando a deficiência 'Deficiência auditiva' for selecionada, nenhuma das outras deficiências "
                    "'Surdez' e 'Surdocegueira' podem ser selecionadas."},
        {5, {5, 4}, "Quando a deficiência 'Surdocegueira' for selecionada, nenhuma das outras deficiências 'Cegueira', "
                    "'Baixa visão', 'Surdez' e 'Deficiência auditiva' podem ser selecionadas."},
        // The changed item's own mark does not matter.
        {1, {2}, "Quando a deficiência 'Cegueira' for selecionada, nenhuma das outras deficiências 'Baixa visão', "
                 "'Surdez' e 'Surdocegueira' podem ser selecionadas."},
        {6, {6, 1, 2}, ""},
        {9, {9, 10}, ""},
    };
    for (const auto& c : casos) {
        // The trace shows only the changed code. Code 1 has three rows, so the expected text is
        // needed to tell them apart.
        SCOPED_TRACE(c.alterado);
        // A new table for each row keeps the marks of one case out of the next.
        auto itens = Tabela(c.marcados);
        // The looked-up item is dereferenced unchecked, so a row may only use the codes 1 to 10
        // that Tabela creates.
        EXPECT_EQ(ControlUtils::CriticaDeficiencias(*itens, *itens->ItemPorCodigo(c.alterado)), U8(c.texto));
    }
}

// The critic needs two checked codes among 1 to 7 while code 8 is unchecked.
TEST(CriticaDeficiencias, Multipla)
{
    // The text lists all seven counted names in code order, whichever are checked, so {6, 7} and
    // {1, 6} give the same message. A carriage return stands before each name.
    const QString esperado =
        U8("O preenchimento da 'Deficiência múltipla' é obrigatório quando duas ou mais das deficiências estiverem "
          "preenchidas: \r'Cegueira', \r'Baixa visão', \r'Surdez', \r'Deficiência auditiva', \r'Surdocegueira', "
          "\r'Deficiência física', \r'Deficiência intelectual'.");
    // The temporary table lives until the end of the full expression, long enough for the call
    // that takes it by reference.
    EXPECT_EQ(ControlUtils::CriticaDeficienciaMultipla(*Tabela({6, 7})), esperado);
    // Checking 8 meets the requirement, even though 6 and 7 still count as two.
    EXPECT_EQ(ControlUtils::CriticaDeficienciaMultipla(*Tabela({6, 7, 8})), QString());
    EXPECT_EQ(ControlUtils::CriticaDeficienciaMultipla(*Tabela({6, 9, 10})), QString());  // 9 and 10 do not count
    EXPECT_EQ(ControlUtils::CriticaDeficienciaMultipla(*Tabela({})), QString());
    // Changing item 8 gives the multiple-deficiency critic.
    auto itens = Tabela({1, 6});
    // Item 8 is itself unchecked here. The codes 1 and 6 supply the two deficiencies that make it
    // mandatory.
    EXPECT_EQ(ControlUtils::CriticaDeficiencias(*itens, *itens->ItemPorCodigo(8)), esperado);

    // A list without every code: what is missing is left out.
    TListaItens parcial;
    for (int codigo : {6, 7}) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(codigo);
        item->SetNome(U8(kNomes[codigo - 1]));
        item->SetMarcado(true);
        parcial.Adiciona(std::move(item));
    }
    // Codes 6 and 7 are still enough to raise the critic. The absent item 8 leaves an empty pair
    // of quotes, while the absent codes 1 to 5 drop out of the list completely.
    EXPECT_EQ(ControlUtils::CriticaDeficienciaMultipla(parcial),
              U8("O preenchimento da '' é obrigatório quando duas ou mais das deficiências estiverem preenchidas: "
                "\r'Deficiência física', \r'Deficiência intelectual'."));
    // This item is never added to parcial, so the changed item need not belong to the list. None
    // of the codes it excludes (2, 3 and 5) is there either, so nothing can conflict.
    TItem cegueira;
    cegueira.SetCodigo(1);
    cegueira.SetNome(U8("Cegueira"));
    EXPECT_EQ(ControlUtils::CriticaDeficiencias(parcial, cegueira), QString());
}

TEST(DescricaoMovimento, ComplementarEAEE)
{
    using namespace EnMovimentacaoAluno;
    // The class name contains %1, a place marker of QString::arg. It must come out unchanged,
    // which would fail if a later arg call scanned the text after the name had been inserted.
    const QString escola = U8("EMEF A"), turma = U8("XADREZ %1");
    EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, MovimentoMatriculado),
              U8("Matrícula realizada na escola EMEF A, na turma de atividade complementar XADREZ %1."));
    // A transfer leaves the school, so it uses "da escola" and "da turma" where the other
    // movements use "na".
    EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, MovimentoTransferido),
              U8("Transferido da escola EMEF A, da turma de atividade complementar XADREZ %1."));
    EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, MovimentoEvadido),
              U8("Evadido na escola EMEF A, na turma de atividade complementar XADREZ %1."));
    EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, MovimentoDesistente),
              U8("Desistente na escola EMEF A, na turma de atividade complementar XADREZ %1."));
    // The text for a death mentions neither school nor class, so both arguments are ignored.
    EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, MovimentoFalecido), U8("Aluno falecido."));
    // The AEE texts differ from the complementary ones only in the kind of class, and the text for
    // a death is the same in both.
    EXPECT_EQ(ControlUtils::DescricaoMovimentoAEE(escola, turma, MovimentoMatriculado),
              U8("Matrícula realizada na escola EMEF A, na turma de AEE XADREZ %1."));
    EXPECT_EQ(ControlUtils::DescricaoMovimentoAEE(escola, turma, MovimentoTransferido),
              U8("Transferido da escola EMEF A, da turma de AEE XADREZ %1."));
    EXPECT_EQ(ControlUtils::DescricaoMovimentoAEE(escola, turma, MovimentoFalecido), U8("Aluno falecido."));
    // These movements have no wording for a complementary class and must give a null or empty
    // text, not a sentence with gaps.
    for (auto outro : {NenhumMovimento, MovimentoRematriculado, MovimentoRemanejado, MovimentoPromovido})
        EXPECT_EQ(ControlUtils::DescricaoMovimentoComplementar(escola, turma, outro), QString());
}

}  // namespace
