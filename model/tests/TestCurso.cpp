// The course side: courses with their areas, results and series, the
// school-year settings and the stage and result enumerations.
#include "AjudaTestes.h"
#include "ClsCurso.h"
#include "ClsPeriodoAno.h"
#include "EnumCriterioMediaFinal.h"
#include "EnumEtapa.h"
#include "EnumResultado.h"
#include "EnumSerieEtapa.h"

#include <gtest/gtest.h>

namespace {

// The same code must survive four conversions: enumeration to text, code to text, and both ways
// between enumeration and code. Text back to code is the exception, because some texts do not
// identify a code by themselves.
TEST(EnumSerieEtapa, TabelaEConversoes)
{
    const struct {
        int valor;
        const char* texto;
        // False means that the text alone gives 0. MULTI, for example, is both 12 and 22. Such
        // texts have to be resolved together with the stage, as in the second table below.
        bool inequivoco;
    } casos[] = {
        {1, "CRECHE (0 A 3 ANOS)", true},   {2, "PRÉ-ESCOLA (4 A 5 ANOS)", true},
        {3, "UNIFICADA (0 A 5 ANOS)", false}, {4, "1ª SÉRIE", true},
        {11, "8ª SÉRIE", true},              {12, "MULTI", false},
        {13, "CORREÇÃO DE FLUXO", false},    {14, "1º ANO", true},
        {21, "8º ANO", true},                {22, "MULTI", false},
        {23, "CORREÇÃO DE FLUXO", false},    {39, "CONCOMITANTE", true},
        {40, "SUBSEQUENTE", true},           {41, "9º ANO", true},
        {43, "PRESENCIAL - ANOS INICIAIS", true}, {44, "PRESENCIAL - ANOS FINAIS", true},
        {46, "SEMI PRESENCIAL - ANOS INICIAIS", true}, {47, "SEMI PRESENCIAL - ANOS FINAIS", true},
        {51, "PRESENCIAL - ANOS INICIAIS E ANOS FINAIS", false}, {56, "MULTIETAPA", false},
        {58, "SEMI PRESENCIAL - ANOS INICIAIS E ANOS FINAIS", false},
        {64, "MISTA - CONCOMITANTE E SUBSEQUENTE", false},
        {71, "AEE", true},                   {72, "ATIVIDADE COMPLEMENTAR", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const auto valor = EnSerieEtapa::Valores(c.valor);
        EXPECT_EQ(EnSerieEtapa::ToStr(valor), U8(c.texto));
        EXPECT_EQ(EnSerieEtapa::CodigoToStr(c.valor), U8(c.texto));
        EXPECT_EQ(EnSerieEtapa::ToCodigo(valor), c.valor);
        EXPECT_EQ(EnSerieEtapa::CodigoToSerieEtapa(c.valor), valor);
        // The ambiguous texts give 0 and not the first match, so a caller can notice that the
        // stage is needed.
        EXPECT_EQ(EnSerieEtapa::StrToSerieEtapa(U8(c.texto)), c.inequivoco ? c.valor : 0);
    }
    // 30 lies within the range of codes but has no entry. Gaps must give an empty text or 0 in
    // each conversion and not pass the number through.
    EXPECT_EQ(EnSerieEtapa::ToStr(EnSerieEtapa::Valores(30)), QString());
    EXPECT_EQ(EnSerieEtapa::CodigoToStr(30), QString());
    EXPECT_EQ(EnSerieEtapa::CodigoToSerieEtapa(30), 0);
    EXPECT_EQ(EnSerieEtapa::ToCodigo(EnSerieEtapa::Valores(30)), 0);
    EXPECT_EQ(EnSerieEtapa::StrToSerieEtapa(U8("1º ano")), EnSerieEtapa::Ano1);

    // The stage picks the code for texts shared by several stages: MULTI gives 12 in stage 4 and
    // 22 in stage 5, and 0 in stage 7, which has no such entry. UNIFICADA and MULTIETAPA are found
    // even with stage 0. The last row shows that this function does not resolve ordinary texts: 1º
    // ANO gives 0 here although the plain conversion knows it.
    const struct {
        const char* texto;
        int etapa;
        int valor;
    } porEtapa[] = {
        {"MULTI", 4, 12},  {"MULTI", 5, 22},  {"MULTI", 7, 0},
        {"CORREÇÃO DE FLUXO", 4, 13}, {"correÇÃo de fluxo", 5, 23}, {"CORREÇÃO DE FLUXO", 1, 0},
        {"UNIFICADA (0 A 5 ANOS)", 0, 3}, {"MULTIETAPA", 0, 56},
        {"PRESENCIAL - ANOS INICIAIS E ANOS FINAIS", 11, 51},
        {"SEMI PRESENCIAL - ANOS INICIAIS E ANOS FINAIS", 11, 58},
        {"MISTA - CONCOMITANTE E SUBSEQUENTE", 10, 64}, {"1º ANO", 5, 0},
    };
    // Text and stage go into the trace together, since the same text appears in more than one row.
    for (const auto& c : porEtapa) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.etapa));
        EXPECT_EQ(EnSerieEtapa::StrToSerieEtapaPorEtapa(U8(c.texto), c.etapa), c.valor);
    }
}

// The order of these lists is part of what is checked, because they are compared as sequences and
// not as sets.
TEST(EnumSerieEtapa, Listas)
{
    EXPECT_EQ(EnSerieEtapa::ListaEducacaoInfantil(),
              QStringList({U8("CRECHE (0 A 3 ANOS)"), U8("PRÉ-ESCOLA (4 A 5 ANOS)")}));
    EXPECT_EQ(EnSerieEtapa::ListaFundamentalSeries().size(), 9);
    EXPECT_EQ(EnSerieEtapa::ListaFundamentalSeries().last(), U8("CORREÇÃO DE FLUXO"));
    const QStringList anos = EnSerieEtapa::ListaFundamentalAnos();
    // A shorter list has to stop the test here, because the next lines read positions 8 and 9
    // directly.
    ASSERT_EQ(anos.size(), 10);
    EXPECT_EQ(anos.at(8), U8("CORREÇÃO DE FLUXO"));
    // 9º ANO comes after CORREÇÃO DE FLUXO. That follows the codes, 23 and then 41, and not the
    // order of the grades, so the last entry of this list is not the flow correction as it is in
    // the list of grades above.
    EXPECT_EQ(anos.at(9), U8("9º ANO"));
    EXPECT_EQ(EnSerieEtapa::ListaEducacaoProfissional(), QStringList({U8("CONCOMITANTE"), U8("SUBSEQUENTE")}));
    EXPECT_EQ(EnSerieEtapa::ListaEjaSemiPresencial().size(), 2);

    // The grade only matters for stage 11, where it chooses between the two modes: 44 brings the
    // PRESENCIAL texts and 46 the SEMI PRESENCIAL ones. Grade 14 belongs to neither and gives an
    // empty list. The other rows pass 0 and depend on the stage alone.
    const struct {
        int serieEtapa, etapa;
        QStringList textos;
    } multi[] = {
        {0, 1, {U8("UNIFICADA (0 A 5 ANOS)")}},
        {0, 2, {U8("UNIFICADA (0 A 5 ANOS)")}},
        {0, 4, {U8("MULTI"), U8("CORREÇÃO DE FLUXO")}},
        {0, 10, {U8("MISTA - CONCOMITANTE E SUBSEQUENTE")}},
        {44, 11, {U8("PRESENCIAL - ANOS INICIAIS"), U8("PRESENCIAL - ANOS FINAIS"), U8("PRESENCIAL - ANOS INICIAIS E ANOS FINAIS")}},
        {46, 11, {U8("SEMI PRESENCIAL - ANOS INICIAIS"), U8("SEMI PRESENCIAL - ANOS FINAIS"), U8("SEMI PRESENCIAL - ANOS INICIAIS E ANOS FINAIS")}},
        {14, 11, {}},
        {0, 14, {U8("MULTIETAPA")}},
        {0, 7, {}},
    };
    for (const auto& c : multi) {
        SCOPED_TRACE(std::to_string(c.serieEtapa) + "/" + std::to_string(c.etapa));
        EXPECT_EQ(EnSerieEtapa::ListaMulti(c.serieEtapa, c.etapa), c.textos);
    }
}

TEST(EnumResultadoECriterio, Tabelas)
{
    // The position in this array is the code, so an entry may not be moved or left out. Index 0 is
    // the empty text of SemResultado and index 17 is NÃO FREQUENTOU.
    const char* textos[] = {"",          "APROVADO",     "REPROVADO",      "PROMOVIDO",  "RETIDO",   "CURSANDO",
                            "TRANSFERIDO", "EVADIDO",    "DESISTENTE",     "AVANÇADO",   "FALECIDO", "NOA",
                            "REMANEJADO", "CLASSIFICADO", "RECLASSIFICADO", "REP. FREQ.", "RECEBIDO", "NÃO FREQUENTOU"};
    for (int v = 0; v <= 17; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(EnResultado::ToStr(EnResultado::Valores(v)), U8(textos[v]));
        // Each text is unique, so the way back needs no further information. The empty text
        // returns to 0.
        EXPECT_EQ(EnResultado::StrToResultado(U8(textos[v])), v);
    }
    EXPECT_EQ(EnResultado::ToStr(EnResultado::Valores(18)), QString());
    EXPECT_EQ(EnResultado::StrToResultado(U8("aprovado")), EnResultado::Aprovado);
    // The lower-case ç is not folded to Ç, so the word matches nothing, while "aprovado", with
    // ASCII letters only, is accepted.
    EXPECT_EQ(EnResultado::StrToResultado(U8("avançado")), EnResultado::SemResultado);

    using EnResultado::ConjuntoValores;
    // NOA and REMANEJADO are members of the set but are not listed; only the third value comes
    // out.
    EXPECT_EQ(EnResultado::ListaConjunto(ConjuntoValores{EnResultado::Noa, EnResultado::Remanejado,
                                                         EnResultado::NaoFrequentou}),
              QStringList{U8("NÃO FREQUENTOU")});
    // The output has an order of its own, neither that of insertion nor that of the codes: 1, 15
    // and then 5.
    EXPECT_EQ(EnResultado::ListaConjunto(ConjuntoValores{EnResultado::Cursando, EnResultado::Aprovado,
                                                         EnResultado::ReprovadoFrequencia}),
              QStringList({U8("APROVADO"), U8("REP. FREQ."), U8("CURSANDO")}));
    ConjuntoValores todos;
    for (int v = 1; v <= 17; ++v)
        todos.Incluir(EnResultado::Valores(v));
    // All 17 results are in the set, and without NOA and REMANEJADO 15 remain.
    EXPECT_EQ(EnResultado::ListaConjunto(todos).size(), 15);
    // The exits come in a fixed order that differs from their codes, which are 7, 8, 6 and 10.
    EXPECT_EQ(EnResultado::ListaSaidas(),
              QStringList({U8("EVADIDO"), U8("DESISTENTE"), U8("TRANSFERIDO"), U8("FALECIDO")}));

    using namespace EnCriterioMediaFinal;
    EXPECT_EQ(ToStr(MaiorEntreRecuperacoes), U8("MAIOR_ENTRE_RECUPERACOES"));
    EXPECT_EQ(ToStr(UltimaRecuperacao), U8("ULTIMA_RECUPERACAO"));
    // A custom formula has no keyword of its own, so its text is empty.
    EXPECT_EQ(ToStr(FormulaPersonalizada), QString());
    EXPECT_EQ(StrToCriterioMediaFinal(U8("maior_entre_media_recuperacoes")), MaiorEntreMediaRecuperacoes);
    // Text that is not one of the keywords is taken to be a formula, even when it is empty. The
    // conversion therefore has no "unknown" answer, and checking the formula is left to the
    // caller.
    EXPECT_EQ(StrToCriterioMediaFinal(U8("(B1+B2)/2#")), FormulaPersonalizada);
    EXPECT_EQ(StrToCriterioMediaFinal(QString()), FormulaPersonalizada);

    // Valid stage codes are not contiguous: each one listed maps to itself, and the gaps tested
    // below map to NenhumaEtapa.
    for (int codigo : {1, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17})
        EXPECT_EQ(EnEtapa::CodigoToEtapa(codigo), codigo);
    for (int codigo : {0, 2, 3, 6, 13, 18})
        EXPECT_EQ(EnEtapa::CodigoToEtapa(codigo), EnEtapa::NenhumaEtapa);
    EXPECT_EQ(EnEtapa::ToCodigo(EnEtapa::EtapaEja), 11);
}

// The list takes ownership and the result is borrowed. A grade code left at 0 marks a row for
// which only the order matters.
TSerie* NovaSerie(TListaSeries& lista, int ordem, int serieEtapa = 0)
{
    auto serie = std::make_unique<TSerie>();
    serie->SetCodigoOrdem(ordem);
    serie->SetCodigoSerieEtapa(serieEtapa);
    return lista.Adiciona(std::move(serie));
}

// The last grade is the one with the highest order, not the last one added. Ties go to the row
// added first.
TEST(ListaSeries, UltimaPorOrdemECorrecaoDeFluxo)
{
    TListaSeries zeros;
    NovaSerie(zeros, 0);
    NovaSerie(zeros, 0);
    // An order of 0 does not count as a position, so a list with only zeros has no last grade,
    // just like an empty one.
    EXPECT_EQ(zeros.UltimaSerie(), nullptr);

    TListaSeries lista;
    NovaSerie(lista, 2);
    // Two rows have order 5, with different flow-correction codes, 23 and 13. In the three
    // searches below the first one has to win.
    TSerie* primeiraCinco = NovaSerie(lista, 5, 23);
    NovaSerie(lista, 5, 13);
    EXPECT_EQ(lista.UltimaSerie(), primeiraCinco);
    EXPECT_EQ(lista.PorOrdem(5), primeiraCinco);
    EXPECT_EQ(lista.PorOrdem(3), nullptr);
    EXPECT_EQ(lista.SerieCorrecaoFluxo(), primeiraCinco);
    EXPECT_TRUE(primeiraCinco->IsCorrecaoFluxo());
    primeiraCinco->SetAvaliacao(EnTipoAvaliacao::AvalConceito);
    EXPECT_TRUE(lista.PossuiAvaliacao(EnTipoAvaliacao::AvalConceito));
    EXPECT_FALSE(lista.PossuiAvaliacao(EnTipoAvaliacao::AvalPersonalizada));
    // An empty list has no evaluation at all, not even the "none" type; the answer comes from the
    // rows and not from a default.
    EXPECT_FALSE(TListaSeries().PossuiAvaliacao(EnTipoAvaliacao::NenhumTipoAvaliacao));

    TCurso curso;
    curso.SetQuantidadeSeries(10);
    NovaSerie(*curso.ListaSeries(), 1, 14);
    NovaSerie(*curso.ListaSeries(), 2, 23);
    NovaSerie(*curso.ListaSeries(), 3, 13);
    // The base is the declared quantity and not the three rows present. The two flow-correction
    // rows, codes 23 and 13, are taken off: 10 - 2 = 8.
    EXPECT_EQ(curso.QuantidadeSeriesReal(), 8);

    TSerie serie;
    serie.SetNome(U8("1º ANO A"));
    EXPECT_EQ(serie.NomeFormatado(), U8("1º Ano A"));
    // A new grade already has a module and an empty discipline list, so both can be read before
    // anything is loaded.
    EXPECT_EQ(serie.Modulo(), TiposEnumerados::ModuloI);
    EXPECT_EQ(serie.ListaDisciplinas()->Quantidade(), 0);
}

// Area and division each have a code and a name, and the searches below use them differently; this
// is why all four are passed.
TItemAreaConhecimento* NovoItem(TCurso& curso, int area, const char* nomeArea, int divisao, const char* nomeDivisao)
{
    auto item = std::make_unique<TItemAreaConhecimento>();
    item->SetCodigoAreaConhecimento(area);
    item->SetNomeAreaConhecimento(U8(nomeArea));
    item->SetCodigoItemAreaConhecimento(divisao);
    item->SetNomeItemAreaConhecimento(U8(nomeDivisao));
    return curso.ListaAreasConhecimento()->Adiciona(std::move(item));
}

// The list is flat: each item repeats the code and name of its area. Area names, divisions and
// siblings are all worked out by comparing items, so spelling and repeated names matter.
TEST(Curso, AreasEDivisoes)
{
    TCurso curso;
    EXPECT_TRUE(curso.NomesAreas().isEmpty());
    TItemAreaConhecimento* a = NovoItem(curso, 1, "Linguagens", 10, "LÍNGUA");
    TItemAreaConhecimento* b = NovoItem(curso, 1, "LINGUAGENS", 11, "ARTE");
    NovoItem(curso, 2, "", 0, "");
    TItemAreaConhecimento* d = NovoItem(curso, 3, "CIÊNCIAS", 12, "LÍNGUA");
    // Linguagens and LINGUAGENS count as one name and the first spelling is kept. The item without
    // an area name is left out.
    EXPECT_EQ(curso.NomesAreas(), QStringList({U8("Linguagens"), U8("CIÊNCIAS")}));
    // LÍNGUA is a division of areas 1 and 3 but is listed once, since only the name is compared
    // here.
    EXPECT_EQ(curso.NomesDivisoes(), QStringList({U8("LÍNGUA"), U8("ARTE")}));

    // The only other item with the division name is the last of the list.
    EXPECT_TRUE(curso.ExisteDivisao(a));
    EXPECT_FALSE(curso.ExisteDivisao(b));

    // d is the only item of its area. With no sibling the answer is null and not an empty list, so
    // callers must test the pointer.
    auto outras = curso.OutrasDivisoesDaArea(d);
    EXPECT_EQ(outras, nullptr);
    // The spelling is made equal first, so a and b agree in both code and name of the area.
    b->SetNomeAreaConhecimento(U8("Linguagens"));
    outras = curso.OutrasDivisoesDaArea(a);
    ASSERT_NE(outras, nullptr);
    // The item asked about is not among the others, which leaves only b.
    ASSERT_EQ(outras->Quantidade(), 1);
    EXPECT_EQ(outras->Item(0), b);
    outras.reset();
    EXPECT_EQ(b->CodigoAreaConhecimento(), 1);  // not freed with the filter

    a->SetNomeAreaConhecimento(U8("LINGUAGENS E CÓDIGOS"));
    // The new name is copied to the items with the same area code. By now the names of a and b
    // differ, yet b is updated because both have code 1; d has code 3 and keeps its name.
    curso.AtualizarNomeArea(a);
    EXPECT_EQ(b->NomeAreaConhecimento(), U8("LINGUAGENS E CÓDIGOS"));
    EXPECT_EQ(d->NomeAreaConhecimento(), U8("CIÊNCIAS"));
}

// An item is offered copies of the areas it may use, and the edited copies are then written back
// by code. Working on copies leaves the course unchanged until that last step.
TEST(Curso, AreasDisciplinaresOferecidasAoItem)
{
    TCurso curso;
    // The course owns each area and the lambda returns a borrowed pointer. A code of 0 for
    // knowledge area and division means that the area is not linked to any item.
    auto area = [&](int codigo, int areaConhecimento, int divisao) {
        auto a = std::make_unique<TAreaDisciplinar>();
        a->SetCodigoAreaDisciplinar(codigo);
        a->SetCodigoAreaConhecimento(areaConhecimento);
        a->SetCodigoItemAreaConhecimento(divisao);
        a->SetNomeAreaDisciplinar(U8("  ÁREA  "));
        return curso.ListaAreasDisciplinares()->Adiciona(std::move(a));
    };
    TAreaDisciplinar* livre = area(1, 0, 0);
    area(2, 5, 50);
    area(3, 5, 51);
    EXPECT_EQ(livre->NomeAreaDisciplinar(), U8("ÁREA"));

    TItemAreaConhecimento item;
    item.SetCodigoAreaConhecimento(5);
    item.SetCodigoItemAreaConhecimento(50);
    // For an inclusion only unlinked areas are offered. Area 2 already belongs to division 50 and
    // area 3 to division 51, so just area 1 remains.
    auto naInclusao = curso.AreasDisciplinaresDoItem(EnAcao::Inclusao, &item);
    ASSERT_NE(naInclusao, nullptr);
    ASSERT_EQ(naInclusao->Quantidade(), 1);
    EXPECT_NE(naInclusao->Item(0), livre);  // a copy
    EXPECT_EQ(naInclusao->Item(0)->CodigoAreaDisciplinar(), 1);

    // For an alteration the areas already linked to this item are added to the free ones: 1 and 2.
    // Area 3 stays out because its division is 51 and not 50.
    auto naAlteracao = curso.AreasDisciplinaresDoItem(EnAcao::Alteracao, &item);
    ASSERT_EQ(naAlteracao->Quantidade(), 2);
    EXPECT_EQ(naAlteracao->Item(1)->CodigoAreaDisciplinar(), 2);

    // Linking the last free area leaves nothing to offer, and the answer is null, not an empty
    // list. The copies taken before are not affected.
    livre->SetCodigoAreaConhecimento(9);
    EXPECT_EQ(curso.AreasDisciplinaresDoItem(EnAcao::Inclusao, &item), nullptr);

    naAlteracao->Item(1)->SetItemMarcado(true);
    naAlteracao->Item(1)->SetCodigoAreaConhecimento(7);
    // Code 99 has no counterpart in the course. The update only changes areas that already exist,
    // so this one must be ignored and not added.
    auto semPar = std::make_unique<TAreaDisciplinar>();
    semPar->SetCodigoAreaDisciplinar(99);
    naAlteracao->Adiciona(std::move(semPar));
    // The edited list is only read here and stays with the caller, hence the plain pointer.
    curso.AtualizarAreasDisciplinares(naAlteracao.get());
    EXPECT_TRUE(curso.AreaDisciplinarPorCodigo(2)->ItemMarcado());
    EXPECT_EQ(curso.AreaDisciplinarPorCodigo(2)->CodigoAreaConhecimento(), 7);
    EXPECT_EQ(curso.AreaDisciplinarPorCodigo(99), nullptr);
}

// Atribuir copies the simple fields, but the list of areas is one object seen by both items. An
// area added on one side appears on the other.
TEST(ItemAreaConhecimento, AtribuirCompartilhaAListaDeAreas)
{
    auto origem = std::make_unique<TItemAreaConhecimento>();
    origem->SetNomeAreaConhecimento(U8("LINGUAGENS"));
    origem->SetAcoes({EnAcao::Alteracao});
    // The list is only created when it is needed, so a new item has none. The copy below forces
    // its creation, because otherwise there would be nothing to share.
    EXPECT_FALSE(origem->PossuiAreasDisciplinares());

    TItemAreaConhecimento copia;
    copia.Atribuir(origem.get());
    EXPECT_TRUE(origem->PossuiAreasDisciplinares());  // created in the source
    EXPECT_EQ(copia.AreasDisciplinares(), origem->AreasDisciplinares());
    EXPECT_EQ(copia.Acoes(), EnAcoes{EnAcao::Alteracao});
    // The area is added through the copy and counted through the source, which proves that there
    // is a single list.
    copia.AreasDisciplinares()->Adiciona(std::make_unique<TAreaDisciplinar>());
    EXPECT_EQ(origem->AreasDisciplinares()->Quantidade(), 1);

    // Freeing the source leaves the shared list with the copy.
    origem.reset();
    EXPECT_EQ(copia.AreasDisciplinares()->Quantidade(), 1);
    // A null source changes nothing; the fields copied earlier remain.
    copia.Atribuir(nullptr);
    EXPECT_EQ(copia.NomeAreaConhecimento(), U8("LINGUAGENS"));
}

// Two rows have the same description on purpose, so the checks show which row answers when the
// text is not unique.
TEST(ListaResultadosCurso, DescricoesEmUso)
{
    TListaResultadosCurso resultados;
    auto novo = [&](int codigo, EnResultado::Valores valor, const char* descricao) {
        auto r = std::make_unique<TResultadoCurso>();
        r->SetCodigoResultado(codigo);
        r->SetResultado(valor);
        r->SetDescricaoResultado(U8(descricao));
        return resultados.Adiciona(std::move(r));
    };
    novo(3, EnResultado::Aprovado, "APROVADO");
    novo(4, EnResultado::Promovido, "APROVADO");
    novo(5, EnResultado::Retido, "RETIDO(A)");
    // Row 4 has the text too, but the first row with it is 3, the one asking, so it is not in use
    // by another. Asked for code 4, the first match is a different row and the answer is true. The
    // result therefore depends on the order of the rows.
    EXPECT_FALSE(resultados.DescricaoEmUso(3, U8("APROVADO")));
    EXPECT_TRUE(resultados.DescricaoEmUso(4, U8("APROVADO")));
    EXPECT_FALSE(resultados.DescricaoEmUso(4, U8("OUTRO")));
    EXPECT_EQ(resultados.DescricaoResultado(EnResultado::Retido), U8("RETIDO(A)"));
    // A result with no row in the course gives an empty text and not the general name of the
    // enumeration.
    EXPECT_EQ(resultados.DescricaoResultado(EnResultado::Falecido), QString());
    EXPECT_EQ(resultados.PorDescricao(U8("retido(a)")), nullptr);
}

// The display text is built from stored capitals: words get an initial capital, short connectives
// such as "de" stay in lower case, and the school year comes from the calendar. The course also
// always has a calendar to read it from.
TEST(Curso, TextosEObjetosProprios)
{
    TCurso curso;
    curso.SetNome(U8("ENSINO FUNDAMENTAL DE 9 ANOS"));
    curso.SetEnsino(U8("ENSINO FUNDAMENTAL"));
    curso.Calendario()->SetAnoLetivo(U8("2026"));
    EXPECT_EQ(curso.DescricaoCurso(true), U8("Ensino Fundamental de 9 Anos (Ensino Fundamental) / 2026"));
    EXPECT_EQ(curso.DescricaoCurso(false), U8("Ensino Fundamental de 9 Anos / 2026"));
    // The limit is a number of characters. One beyond the length returns the whole name and 0
    // returns an empty text.
    EXPECT_EQ(curso.NomeLimitado(6), U8("ENSINO"));
    EXPECT_EQ(curso.NomeLimitado(100), curso.Nome());
    EXPECT_EQ(curso.NomeLimitado(0), QString());
    EXPECT_TRUE(curso.RegrasArredondamento().isEmpty());
    EXPECT_EQ(curso.ModeloHistorico(), EnModeloHistorico::SemModeloHistorico);

    // The loaded calendar replaces the empty one.
    auto carregado = std::make_unique<TCalendario>();
    carregado->SetAnoLetivo(U8("2027"));
    curso.SetCalendario(std::move(carregado));
    EXPECT_EQ(curso.Calendario()->AnoLetivo(), U8("2027"));
    // Null does not leave the course without a calendar, so DescricaoCurso can go on reading the
    // year without a test.
    curso.SetCalendario(nullptr);
    ASSERT_NE(curso.Calendario(), nullptr);

    // The course owns its concepts; a period only borrows them.
    TConceito* conceito = curso.ListaConceitos()->NovoConceito();
    conceito->SetConceito(U8("A"));
    {
        // The period is destroyed at the closing brace, and the search after the block would read
        // freed memory if it had taken the concept with it.
        TPeriodoLetivo periodo;
        periodo.EmprestarConceitos(*curso.ListaConceitos());
        EXPECT_EQ(periodo.ListaConceitos()->Item(0), conceito);
    }
    EXPECT_EQ(curso.ListaConceitos()->PorConceito(U8("A")), conceito);
}

// Allowed absences are the share of hours not covered by the required attendance: (100 - 75)% of
// 800 is 200. A requirement of 100% allows none.
TEST(PeriodoAno, FaltasPermitidas)
{
    TPeriodoAno ano(75);
    EXPECT_EQ(ano.PercentualFrequencia(), 75);
    EXPECT_EQ(ano.Peso(), 0);
    EXPECT_DOUBLE_EQ(ano.FaltasPermitidas(800), 200);
    EXPECT_DOUBLE_EQ(TPeriodoAno(100).FaltasPermitidas(800), 0);
    // The result keeps its fraction: 25% of 10 is 2.5. Any rounding is up to the caller.
    EXPECT_DOUBLE_EQ(TPeriodoAno(75).FaltasPermitidas(10), 2.5);
}

}  // namespace
