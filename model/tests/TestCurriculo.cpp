// Curriculum and evaluation: disciplines with their items and plan, academic
// periods, concepts and the four enumerations.
#include "ClsListaConceitos.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoDiario.h"
#include "EnumTipoPeriodoAno.h"
#include "EnumTipoPeriodoLetivo.h"

#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// Every row is checked in both directions, so one entry covers code to text and text to code for
// its enumeration. A new value needs only one more CASO row.
TEST(EnumeracoesCurriculo, Tabelas)
{
    // The four enumerations are distinct types, so each row carries plain function pointers that
    // work on int. The lambdas built by CASO capture nothing, which is what lets them convert to
    // these pointers, and they do the casts to and from the enumeration.
    const struct {
        const char* tabela;
        int valor;
        const char* texto;
        QString (*toStr)(int);
        int (*strTo)(const QString&);
    } casos[] = {
#define CASO(En, Str, v, t) {#En, v, t, [](int x) { return En::ToStr(En::Valores(x)); }, [](const QString& s) { return int(En::Str(s)); }}
        CASO(EnTipoPeriodoAno, StrToTipoPeriodoAno, 1, "INTEGRAL"),
        CASO(EnTipoPeriodoAno, StrToTipoPeriodoAno, 2, "1° SEMESTRE"),
        CASO(EnTipoPeriodoAno, StrToTipoPeriodoAno, 3, "2° SEMESTRE"),
        CASO(EnTipoDiario, StrToTipoDiario, 1, "PRINCIPAL"),
        CASO(EnTipoDiario, StrToTipoDiario, 2, "INDIVIDUAL"),
        CASO(EnTipoDiario, StrToTipoDiario, 3, "CONJUNTA"),
        CASO(EnTipoAvaliacao, StrToTipoAvaliacao, 0, ""),
        CASO(EnTipoAvaliacao, StrToTipoAvaliacao, 1, "MÉDIA"),
        CASO(EnTipoAvaliacao, StrToTipoAvaliacao, 2, "CONCEITO"),
        CASO(EnTipoAvaliacao, StrToTipoAvaliacao, 3, "PERSONALIZADA"),
        CASO(EnTipoPeriodoLetivo, StrToTipoPeriodoLetivo, 0, "NORMAL"),
        CASO(EnTipoPeriodoLetivo, StrToTipoPeriodoLetivo, 1, "RECUPERAÇÃO"),
        CASO(EnTipoPeriodoLetivo, StrToTipoPeriodoLetivo, 2, "RECUPERAÇÃO ESPECIAL"),
#undef CASO
    };
    // The expectations do not stop the loop, so one wrong row still lets the others be checked.
    // The trace adds the enumeration name and text to a failure, because the line number alone is
    // the same for every row.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.texto);
        EXPECT_EQ(c.toStr(c.valor), U8(c.texto));
        EXPECT_EQ(c.strTo(U8(c.texto)), c.valor);
        // Unknown text gives 0 in all four tables. For EnTipoPeriodoLetivo 0 is also NORMAL, so
        // there an unknown text cannot be told apart from a normal period.
        EXPECT_EQ(c.strTo(U8("DESCONHECIDO")), 0);
    }
    // Values outside the tables.
    EXPECT_EQ(EnTipoPeriodoLetivo::ToStr(EnTipoPeriodoLetivo::Valores(7)), U8("NORMAL"));
    // Apart from the period type, which falls back to NORMAL, a code with no row gives an empty
    // text. A null QString equals an empty one in Qt, so this check accepts either.
    EXPECT_EQ(EnTipoAvaliacao::ToStr(EnTipoAvaliacao::Valores(7)), QString());
    // Code 0 has no text in this table, which starts at 1, as does EnTipoDiario.
    EXPECT_EQ(EnTipoPeriodoAno::ToStr(EnTipoPeriodoAno::Valores(0)), QString());
    EXPECT_EQ(EnTipoDiario::ToStr(EnTipoDiario::Valores(4)), QString());
    // Only a to z are upper-cased: "média" typed in lower case is unknown,
    // and the ordinal indicator is not the degree sign.
    EXPECT_EQ(EnTipoAvaliacao::StrToTipoAvaliacao(U8("média")), EnTipoAvaliacao::NenhumTipoAvaliacao);
    // Lower case is accepted here because every letter of the word lies between a and z.
    EXPECT_EQ(EnTipoAvaliacao::StrToTipoAvaliacao(U8("conceito")), EnTipoAvaliacao::AvalConceito);
    EXPECT_EQ(EnTipoPeriodoAno::StrToTipoPeriodoAno(U8("1º SEMESTRE")), EnTipoPeriodoAno::NenhumPeriodoAno);
    // The accented letters are already capitals, so folding the ASCII ones is enough to reach
    // RECUPERAÇÃO, code 1.
    EXPECT_EQ(EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(U8("recuperaÇÃo")), EnTipoPeriodoLetivo::Recuperacao);
    // Lista follows the codes, so the position equals the value: CONCEITO is at index 2 and has
    // code 2. The empty first entry holds the place of code 0 and must stay for that to be true.
    EXPECT_EQ(EnTipoAvaliacao::Lista(), QStringList({QString(), U8("MÉDIA"), U8("CONCEITO"), U8("PERSONALIZADA")}));
    EXPECT_EQ(EnTipoPeriodoLetivo::Lista(), QStringList({U8("NORMAL"), U8("RECUPERAÇÃO"), U8("RECUPERAÇÃO ESPECIAL")}));
}

// The list creates the row and the caller only borrows the pointer, which is valid while the list
// lives. An order left out is stored as 0.
TDisciplina* NovaDisciplina(TListaDisciplina& lista, int codigo, const char* nome, EnTipoDiario::Valores tipo,
                            int ordem = 0)
{
    TDisciplina* d = lista.NovaDisciplina();
    d->SetCodigo(codigo);
    d->SetNome(U8(nome));
    d->SetTipoDiario(tipo);
    d->SetOrdem(ordem);
    return d;
}

// The main discipline is the one of type Principal or, when the list has a single row, that row
// whatever its type. With no row, or with several and none marked, the answer is null, so callers
// have to test for it.
TEST(ListaDisciplina, DisciplinaPrincipalEPorNome)
{
    TListaDisciplina vazia;
    EXPECT_EQ(vazia.DisciplinaPrincipal(), nullptr);

    TListaDisciplina uma;
    TDisciplina* individual = NovaDisciplina(uma, 1, "ARTES", EnTipoDiario::TipoDiarioIndividual);
    EXPECT_EQ(uma.DisciplinaPrincipal(), individual);
    // The second individual row takes away the "only one" case, so the same list that answered
    // with ARTES now answers null.
    NovaDisciplina(uma, 2, "MÚSICA", EnTipoDiario::TipoDiarioIndividual);
    EXPECT_EQ(uma.DisciplinaPrincipal(), nullptr);

    TListaDisciplina lista;
    NovaDisciplina(lista, 1, "ARTES", EnTipoDiario::TipoDiarioIndividual);
    TDisciplina* principal = NovaDisciplina(lista, 2, "PORTUGUÊS", EnTipoDiario::TipoDiarioPrincipal);
    EXPECT_EQ(lista.DisciplinaPrincipal(), principal);
    // The search accepts the bare name and the name with the suffix, so a text taken from a
    // display list finds the row again.
    EXPECT_EQ(lista.DisciplinaPorNome(U8("PORTUGUÊS (Principal)")), principal);
    EXPECT_EQ(lista.DisciplinaPorNome(U8("PORTUGUÊS")), principal);
    EXPECT_EQ(principal->NomeExibicao(), U8("Português (Principal)"));
    // The suffix is worked out from the current type and not stored in the name. Once the type
    // changes, the suffixed text stops matching and the display name loses it as well.
    principal->SetTipoDiario(EnTipoDiario::TipoDiarioIndividual);
    EXPECT_EQ(lista.DisciplinaPorNome(U8("PORTUGUÊS (Principal)")), nullptr);
    EXPECT_EQ(principal->NomeExibicao(), U8("Português"));
}

// Moving swaps order numbers between neighbours and records the change in each row's action set.
// That same set decides which rows Nomes leaves out.
TEST(ListaDisciplina, MoverTotaisENomes)
{
    TListaDisciplina lista;
    TDisciplina* a = NovaDisciplina(lista, 1, "A", EnTipoDiario::TipoDiarioIndividual, 1);
    TDisciplina* b = NovaDisciplina(lista, 2, "B", EnTipoDiario::TipoDiarioIndividual, 2);
    TDisciplina* c = NovaDisciplina(lista, 3, "C", EnTipoDiario::TipoDiarioIndividual, 3);
    a->SetCargaHoraria(80);
    c->SetCargaHoraria(40);
    // 80 + 40 = 120; b has no hours set and adds nothing.
    EXPECT_EQ(lista.CargaHorariaTotal(), 120);
    EXPECT_EQ(lista.MaiorOrdem(), 3);

    // c already has the highest order, 3, and no row has 4 to swap with. The refused move must
    // leave both order and actions untouched, or an unchanged row would look altered.
    EXPECT_FALSE(lista.MoverDisciplina(+1, c));
    EXPECT_EQ(c->Ordem(), 3);
    EXPECT_TRUE(c->Acao().Vazio());

    // a goes from 1 to 2 and b from 2 to 1. Both rows are marked as altered, since both order
    // numbers are now different.
    EXPECT_TRUE(lista.MoverDisciplina(+1, a));
    EXPECT_EQ(a->Ordem(), 2);
    EXPECT_EQ(b->Ordem(), 1);
    EXPECT_EQ(a->Acao(), EnAcoes{EnAcao::Alteracao});
    EXPECT_EQ(b->Acao(), EnAcoes{EnAcao::Alteracao});
    EXPECT_EQ(lista.Item(0), a);  // the list itself is not reordered
    // Position and order now disagree: b is still second in the list but is the row found for
    // order 1. Code that needs display order has to search by order and not by index.
    EXPECT_EQ(lista.DisciplinaPorOrdem(1), b);

    // A row is left out of the names only when deletion is its sole action.
    c->SetAcao({EnAcao::Exclusao});
    EXPECT_EQ(lista.Nomes(), QStringList({U8("A"), U8("B")}));
    // With an alteration beside the deletion, the same row counts again and the list is back to
    // three names.
    c->SetAcao({EnAcao::Exclusao, EnAcao::Alteracao});
    EXPECT_EQ(lista.Nomes().size(), 3);
    c->SetAcao({EnAcao::Exclusao});
    a->SetAcao({EnAcao::Exclusao});
    b->SetAcao({EnAcao::Exclusao});
    EXPECT_TRUE(lista.Nomes().isEmpty());

    // a and c were marked for deletion just above, yet the area searches still find them. These
    // searches do not look at the action set the way Nomes does.
    a->SetCodigoAreaDisciplina(5);
    c->SetCodigoAreaDisciplina(5);
    EXPECT_TRUE(lista.ExisteOutraNaArea(a));
    // b was given no area, so no other row shares one with it.
    EXPECT_FALSE(lista.ExisteOutraNaArea(b));
    // Both a and c are in area 5; the first in the list is returned.
    EXPECT_EQ(lista.DisciplinaPorArea(5), a);

    b->SetMarcada(true);
    auto marcadas = lista.FiltraMarcadas();
    // The size is asserted before the element is read. The filter hands back the very row b, not a
    // copy, so a change made through it reaches the original list.
    ASSERT_EQ(marcadas->Quantidade(), 1);
    EXPECT_EQ(marcadas->Item(0), b);
}

// Removal in a teaching plan is only a mark: the item keeps its position and the others are
// renumbered around it. Moves and neighbour searches must therefore skip marked items.
TEST(PlanoEnsino, RemoverRenumerarEMover)
{
    TPlanoEnsino plano;
    // The plan takes ownership of each item and these are borrowed pointers. They stay usable
    // after Remover because nothing is freed there.
    TItemPlanoEnsino* itens[4];
    for (auto*& item : itens)
        item = plano.Adicionar(std::make_unique<TItemPlanoEnsino>());
    // Orders are given on insertion, counting from 1, so the fourth item gets 4.
    EXPECT_EQ(itens[3]->Ordem(), 4);

    plano.Remover(itens[1]);
    EXPECT_EQ(plano.Quantidade(), 4);  // still there, marked
    EXPECT_TRUE(itens[1]->Excluido());
    EXPECT_EQ(itens[1]->Ordem(), 2);  // keeps its old order
    EXPECT_EQ(itens[0]->Ordem(), 1);
    // The remaining items are numbered 1, 2, 3. The removed item and itens[2] now both have order
    // 2, so the order identifies an item only among those not removed.
    EXPECT_EQ(itens[2]->Ordem(), 2);
    EXPECT_EQ(itens[3]->Ordem(), 3);

    // The first item cannot go up nor the last one down; both calls return false and change
    // nothing.
    EXPECT_FALSE(plano.Mover(itens[0], -1));
    EXPECT_FALSE(plano.Mover(itens[3], +1));
    EXPECT_EQ(plano.IndiceDe(itens[0]), 0);

    // Past the removed item: exchanged with the next one not removed.
    EXPECT_TRUE(plano.Mover(itens[0], +1));
    // Here the items change places in the list as well, unlike MoverDisciplina. The positions are
    // now itens[2], the removed itens[1], itens[0] and itens[3].
    EXPECT_EQ(plano.Item(0), itens[2]);
    EXPECT_EQ(plano.Item(2), itens[0]);
    EXPECT_EQ(itens[2]->Ordem(), 1);
    EXPECT_EQ(itens[0]->Ordem(), 2);
    // With nothing before it, position 0 is returned unchanged, so equal input and output means
    // there is no neighbour. Going forward, position 1 is marked as removed and the answer is 2.
    EXPECT_EQ(plano.IndiceAnterior(0), 0);
    EXPECT_EQ(plano.IndicePosterior(0), 2);

    TListaSubDisciplinas subs;
    auto sub = std::make_unique<TSubDisciplina>();
    sub->SetNome(U8("GRAMÁTICA"));
    TSubDisciplina* gramatica = subs.Adicionar(std::move(sub));
    EXPECT_EQ(subs.PorNome(U8("GRAMÁTICA")), gramatica);
    // This search compares the exact text and folds no case, so a caller must pass the name as it
    // is stored.
    EXPECT_EQ(subs.PorNome(U8("gramática")), nullptr);
}

// As with the disciplines, the list keeps the period and the returned pointer is borrowed. A code
// of 0 stands for a period not yet registered, which matters to the search by name below.
TPeriodoLetivo* NovoPeriodo(TListaPeriodosLetivos& lista, int codigo, int ordem, EnTipoPeriodoLetivo::Valores tipo,
                            int dias, const char* nome)
{
    TPeriodoLetivo* p = lista.NovoPeriodo();
    p->SetCodigo(codigo);
    p->SetCodigoOrdem(ordem);
    p->SetTipo(tipo);
    p->SetDiasLetivos(dias);
    p->SetNome(U8(nome));
    return p;
}

// Five periods in order: two normal, two recoveries and one special recovery. The methods do not
// agree on whether the special one is a recovery, so each expectation pins down which kinds its
// method takes in.
TEST(ListaPeriodosLetivos, BuscasContagensESomas)
{
    using namespace EnTipoPeriodoLetivo;
    TListaPeriodosLetivos lista;
    TPeriodoLetivo* b1 = NovoPeriodo(lista, 10, 1, Normal, 50, "1º BIMESTRE");
    TPeriodoLetivo* r1 = NovoPeriodo(lista, 11, 2, Recuperacao, 5, "RECUPERAÇÃO 1");
    TPeriodoLetivo* b2 = NovoPeriodo(lista, 12, 3, Normal, 48, "2º BIMESTRE");
    TPeriodoLetivo* r2 = NovoPeriodo(lista, 13, 4, Recuperacao, 0, "RECUPERAÇÃO 2");
    TPeriodoLetivo* re = NovoPeriodo(lista, 0, 5, RecuperacaoEspecial, 0, "FINAL");

    // Only normal periods are added up: 50 + 48 = 98. The 5 days of the first recovery stay out.
    EXPECT_EQ(lista.SomaDiasLetivos(), 98);
    // The argument is the period to leave out, so 98 - 50 = 48. Leaving out r1 changes nothing,
    // because a recovery was not in the sum.
    EXPECT_EQ(lista.SomaDiasLetivos(b1), 48);
    EXPECT_EQ(lista.SomaDiasLetivos(r1), 98);
    EXPECT_EQ(lista.QuantidadeNormais(), 2);
    // This count does include the special recovery: r1, r2 and re.
    EXPECT_EQ(lista.QuantidadeRecuperacoes(), 3);
    EXPECT_EQ(lista.MaiorOrdem(), 5);
    // The special recovery has the higher order, 5, but is not considered here; the last ordinary
    // recovery is r2, with order 4.
    EXPECT_EQ(lista.UltimaRecuperacao(), r2);
    EXPECT_EQ(lista.RecuperacaoEspecial(), re);
    EXPECT_EQ(lista.PeriodoPorOrdemETipo(3, Normal), b2);
    // Order and type must match together: order 3 exists, but as a normal period.
    EXPECT_EQ(lista.PeriodoPorOrdemETipo(3, Recuperacao), nullptr);
    // FINAL is in the list with code 0, so it does not count as registered and is not found by
    // name.
    EXPECT_EQ(lista.PeriodoCadastradoPorNome(U8("FINAL")), nullptr);
    EXPECT_EQ(lista.PeriodoCadastradoPorNome(U8("2º BIMESTRE")), b2);
    EXPECT_EQ(lista.NomesPorTipo(Normal), QStringList({U8("1º BIMESTRE"), U8("2º BIMESTRE")}));
    EXPECT_EQ(lista.Ordens(), QStringList({U8("1ª"), U8("2ª"), U8("3ª"), U8("4ª"), U8("5ª")}));
    // Filtering by type takes the exact type and gives 2, against the 3 of QuantidadeRecuperacoes.
    EXPECT_EQ(lista.FiltraPorTipo(Recuperacao)->Quantidade(), 2);

    // Only b2 meets both conditions; b1 is normal too but was not given the concept evaluation.
    b2->SetTipoAvaliacao(EnTipoAvaliacao::AvalConceito);
    auto conceito = lista.FiltraPorTipoEAvaliacao(Normal, EnTipoAvaliacao::AvalConceito);
    ASSERT_EQ(conceito->Quantidade(), 1);
    EXPECT_EQ(conceito->Item(0), b2);
    r1->SetSelecionado(true);
    EXPECT_EQ(lista.FiltraMarcados()->Item(0), r1);

    TListaPeriodosLetivos vazia;
    EXPECT_EQ(vazia.MaiorOrdem(), 0);
    EXPECT_EQ(vazia.UltimaRecuperacao(), nullptr);
}

TEST(PeriodoLetivo, TextosDeExibicao)
{
    TPeriodoLetivo p;
    p.SetCodigoOrdem(2);
    p.SetNome(U8("2º BIMESTRE"));
    EXPECT_EQ(p.OrdemTexto(), U8("2º P"));
    EXPECT_EQ(p.NomeExibicao(), U8("2º Bimestre"));
    // Without an import date the text is empty, with no separator left over.
    EXPECT_EQ(p.DataHoraImportacaoTexto(), QString());
    p.SetDataImportacao(TData(2026, 4, 9));
    p.SetHoraImportacao(QTime(7, 5));
    // Day, month, hour and minute are padded to two digits.
    EXPECT_EQ(p.DataHoraImportacaoTexto(), U8("09/04/2026 - 07:05"));

    TPeriodoLetivo outro;
    // Neither period has been given a code, so both have the default and count as the same. Two
    // unsaved periods cannot be told apart this way.
    EXPECT_TRUE(p.MesmoCodigo(&outro));
    outro.SetCodigo(4);
    EXPECT_FALSE(p.MesmoCodigo(&outro));
    EXPECT_FALSE(p.MesmoCodigo(nullptr));
}

// A borrowed concept list holds pointers to the course's entries without owning them, so
// destroying the period must not free them. The inner block ends the period's life while the
// course is still in use.
TEST(Conceitos, PeriodoQueTomaEmprestadoNaoLiberaOsDoCurso)
{
    TListaConceitos doCurso;
    TConceito* a = doCurso.NovoConceito();
    a->SetCodigoConceito(1);
    a->SetConceito(U8("A"));
    a->SetDescricao(U8("ÓTIMO"));
    TConceito* b = doCurso.NovoConceito();
    b->SetCodigoConceito(2);
    b->SetConceito(U8("B"));
    b->SetDescricao(U8("BOM"));
    {
        auto periodo = std::make_unique<TPeriodoLetivo>();
        periodo->EmprestarConceitos(doCurso);
        ASSERT_EQ(periodo->ListaConceitos()->Quantidade(), 2);
        // PossuiItens tells whether the list owns its entries, not whether it has any: here it
        // holds two and the answer is false.
        EXPECT_FALSE(periodo->ListaConceitos()->PossuiItens());
        // Item 1 of the borrowed list is the course's own b, so the mark set through the period is
        // still seen in the course after the block.
        periodo->ListaConceitos()->Item(1)->SetMarcado(true);
    }
    // The period is gone; the course's entries are intact (ASan would see a free).
    EXPECT_TRUE(b->Marcado());
    EXPECT_EQ(doCurso.ConceitosMarcados(), QStringList{U8("B")});
    EXPECT_EQ(doCurso.FiltraMarcados()->Item(0), b);

    // A period's own copies belong to it.
    TPeriodoLetivo periodo;
    TConceito* copia = periodo.ListaConceitos()->NovoConceito();
    // The action is set first to show that Atribuir does not keep it: the copy ends with no
    // pending action.
    copia->SetAcao({EnAcao::Inclusao});
    copia->Atribuir(a);
    EXPECT_EQ(copia->Descricao(), U8("ÓTIMO"));
    EXPECT_TRUE(copia->Acao().Vazio());
    // A null source leaves the copy as it was, so the code taken from a is still 1.
    copia->Atribuir(nullptr);
    EXPECT_EQ(copia->CodigoConceito(), 1);

    EXPECT_EQ(doCurso.PorConceito(U8("B")), b);
    EXPECT_EQ(doCurso.PorDescricao(U8("bom")), nullptr);
    // The code says which entry to disregard. B belongs to code 2, so it is taken when asked for
    // code 1 and free when asked for code 2 itself.
    EXPECT_TRUE(doCurso.ExisteOutroConceito(1, U8("B")));
    EXPECT_FALSE(doCurso.ExisteOutroConceito(2, U8("B")));
    EXPECT_FALSE(doCurso.ExisteOutroConceito(2, U8("Z")));
    // With code 0 no entry is disregarded, as for a concept that has no code yet.
    EXPECT_TRUE(doCurso.ExisteOutraDescricao(0, U8("ÓTIMO")));
}

TEST(Disciplina, ListasSubstituidasNaCarga)
{
    TDisciplina d;
    // The setter trims the outer spaces, so later comparisons see the clean name.
    d.SetNomeAreaDisciplina(U8("  LINGUAGENS "));
    EXPECT_EQ(d.NomeAreaDisciplina(), U8("LINGUAGENS"));
    auto carregada = std::make_unique<TListaSubDisciplinas>();
    carregada->Adicionar(std::make_unique<TSubDisciplina>());
    // Setting a list hands over ownership and replaces the previous one whole; the entries are not
    // merged.
    d.SetListaSubDisciplinas(std::move(carregada));
    EXPECT_EQ(d.ListaSubDisciplinas()->Quantidade(), 1);
    // Passing null leaves an empty plan in place of the old one, so the getter can still be used
    // directly afterwards.
    d.SetPlanoEnsino(nullptr);
    ASSERT_NE(d.PlanoEnsino(), nullptr);
    EXPECT_EQ(d.PlanoEnsino()->Quantidade(), 0);
}

}  // namespace
