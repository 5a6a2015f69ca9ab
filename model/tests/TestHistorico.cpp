// School records: series rows and their slots, the rows to print, period
// names and totals, and the knowledge-area tree.
#include "AjudaTestes.h"
#include "ClsHistorico.h"
#include "ClsSerie.h"

#include <gtest/gtest.h>

namespace {

// The defaults let a table row give just the three numbers, as in {1, 2, 0}. The fields must stay
// in this order because the rows are filled by position.
struct Linha {
    int codigo;
    int ordem;
    // When it is not 0, this order decides the slot in which the row is printed, in place of its
    // own order.
    int anterior;
    const char* ano = "";
    const char* resultado = "";
    bool imprime = true;
};

// The row is filled before it is handed over; afterwards the list owns it and the caller only
// borrows the pointer.
TSerieHistorico* Adicionar(TListaSeriesHistorico& lista, const Linha& l)
{
    auto s = std::make_unique<TSerieHistorico>();
    s->SetCodigoSerieHistorico(l.codigo);
    s->SetCodigoOrdem(l.ordem);
    s->SetCodigoOrdemAnterior(l.anterior);
    s->SetAno(U8(l.ano));
    s->SetResultadoFinal(U8(l.resultado));
    s->SetImprimeSerie(l.imprime);
    return lista.Adiciona(std::move(s));
}

// Reduces a list to its codes so that a whole selection, order included, can be compared in one
// expectation.
QList<int> Codigos(const TListaSeriesHistorico& lista)
{
    QList<int> codigos;
    for (const TSerieHistorico* s : lista)
        codigos << s->CodigoSerieHistorico();
    return codigos;
}

TEST(EnumTipoHistorico, Tabela)
{
    EXPECT_EQ(EnTipoHistorico::ToStr(EnTipoHistorico::TipoDocHistorico), U8("HISTORICO"));
    EXPECT_EQ(EnTipoHistorico::ToStr(EnTipoHistorico::TipoDocTransferencia), U8("TRANSFERENCIA"));
    EXPECT_EQ(EnTipoHistorico::ToStr(EnTipoHistorico::NenhumTipoHistorico), QString());
    EXPECT_EQ(EnTipoHistorico::StrToTipoHistorico(U8("transferencia")), EnTipoHistorico::TipoDocTransferencia);
    // Only the unaccented spelling is known, since that is the form stored in the table. The
    // accented word is treated as unknown.
    EXPECT_EQ(EnTipoHistorico::StrToTipoHistorico(U8("TRANSFERÊNCIA")), EnTipoHistorico::NenhumTipoHistorico);
}

TEST(ListaSeriesHistorico, UltimaSerieEItemForaDaLista)
{
    TListaSeriesHistorico zeros;
    Adicionar(zeros, {1, 0, 0, "2020", "APROVADO", true});
    Adicionar(zeros, {2, 0, 0, "2021", "APROVADO", true});
    // As with the course's grades, order 0 does not qualify as the last one.
    EXPECT_EQ(zeros.UltimaSerie(), nullptr);

    TListaSeriesHistorico lista;
    Adicionar(lista, {1, 3, 0, "2020", "APROVADO", true});
    TSerieHistorico* cinco = Adicionar(lista, {2, 5, 0, "2022", "REPROVADO", true});
    TSerieHistorico* outroCinco = Adicionar(lista, {3, 5, 0, "2023", "APROVADO", true});
    // Rows 2 and 3 have the same highest order, 5, and the first one wins.
    EXPECT_EQ(lista.UltimaSerie(), cinco);
    outroCinco->SetSerieAprovada(true);
    lista.Item(0)->SetSerieAprovada(true);
    // The approved rows are chosen by the flag and not by the result text. Both row 1 and row 3
    // have it, and order 5 beats order 3.
    EXPECT_EQ(lista.UltimaSerieAprovada(), outroCinco);

    // Positions outside the list are accepted: reading gives null and excluding does nothing. The
    // three rows must still be there afterwards.
    EXPECT_EQ(lista.Item(3), nullptr);
    EXPECT_EQ(lista.Item(-1), nullptr);
    lista.Excluir(-1);
    lista.Excluir(7);
    EXPECT_EQ(lista.Quantidade(), 3);
    EXPECT_EQ(lista.PorSerieMatriculaEAno(0, U8("2023")), outroCinco);

    auto cursando = Adicionar(lista, {4, 5, 0, "2022", "CURSANDO", true});
    // The row in progress has to agree with the given one in order and year: 5 and 2022. For the
    // 2023 row there is no such match.
    EXPECT_EQ(lista.SerieCursando(cinco), cursando);
    EXPECT_EQ(lista.SerieCursando(outroCinco), nullptr);
}

// A row's slot is its previous order when that is set, and its own order otherwise. The cases
// cover what happens when two rows compete for a slot and when the slot asked for is 0.
TEST(ListaSeriesHistorico, SlotDeCadaOrdem)
{
    // In the third case both rows could answer for 2, and the one pointing there through its
    // previous order is chosen. In the fourth, the row of order 2 is printed in slot 1 and comes
    // first, so the search ends with none although the next row points to 2. For slot 0 only the
    // own order counts, because a previous order of 0 means "not set".
    const struct {
        const char* caso;
        std::vector<Linha> linhas;
        int ordem;
        int esperado;  // code of the row, 0 for none
    } casos[] = {
        {"pela ordem", {{1, 1, 0}, {2, 2, 0}}, 2, 2},
        {"pela ordem anterior", {{1, 1, 0}, {2, 3, 2}}, 2, 2},
        {"ordem anterior vence a ordem", {{1, 2, 0}, {2, 3, 2}}, 2, 2},
        {"linha da ordem impressa noutro slot vem antes", {{1, 2, 1}, {2, 4, 2}}, 2, 0},
        {"ordem zero pela ordem", {{1, 0, 0}, {2, 5, 0}}, 0, 1},
        {"ordem zero ignora anterior", {{1, 3, 0}, {2, 0, 3}}, 0, 2},
        {"nenhuma", {{1, 1, 0}}, 4, 0},
        {"lista vazia", {}, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaSeriesHistorico lista;
        for (const Linha& l : c.linhas)
            Adicionar(lista, l);
        const TSerieHistorico* achada = lista.PorCodigoOrdem(c.ordem);
        // The codes start at 1, so 0 can stand for a null answer.
        EXPECT_EQ(achada ? achada->CodigoSerieHistorico() : 0, c.esperado);
    }
}

// Rows 4, 5 and 6 share order 4 and differ in year or result, and row 2 is not to be printed. This
// is enough to tell apart the effects of the limit, of the print flag and of the argument that
// includes the first order.
TEST(ListaSeriesHistorico, SeriesAImprimir)
{
    TListaSeriesHistorico lista;
    Adicionar(lista, {1, 1, 0, "2019", "APROVADO", true});
    Adicionar(lista, {2, 2, 0, "2020", "APROVADO", false});
    Adicionar(lista, {3, 3, 0, "2021", "APROVADO", true});
    Adicionar(lista, {4, 4, 0, "2022", "APROVADO", true});
    TSerieHistorico* limite = Adicionar(lista, {5, 4, 0, "2022", "CURSANDO", true});
    Adicionar(lista, {6, 4, 0, "2021", "CURSANDO", true});
    Adicionar(lista, {7, 5, 0, "2023", "APROVADO", true});

    // Without a limit the only rows missing are 2, which is not printed, and 1, which is the first
    // order. Passing true brings row 1 back.
    EXPECT_EQ(Codigos(*lista.SeriesAte(nullptr, false)), QList<int>({3, 4, 5, 6, 7}));
    EXPECT_EQ(Codigos(*lista.SeriesAte(nullptr, true)), QList<int>({1, 3, 4, 5, 6, 7}));
    // The limit stands alone for its order: rows 4 and 6 also have order 4 but are dropped, and
    // row 7 lies beyond it.
    EXPECT_EQ(Codigos(*lista.SeriesAte(limite, false)), QList<int>({3, 5}));
    {
        auto impressas = lista.SeriesAte(limite, true);
        // The selection refers to the rows of the record and does not own them, so it may be
        // destroyed without affecting them.
        EXPECT_FALSE(impressas->PossuiItens());
        EXPECT_EQ(impressas->Item(0), lista.Item(0));
    }
    EXPECT_EQ(lista.Item(0)->CodigoSerieHistorico(), 1);  // still owned by the record

    // A row in slot 0 makes 0 the first order: order 1 prints without the flag.
    Adicionar(lista, {8, 0, 0, "2018", "APROVADO", true});
    EXPECT_TRUE(lista.PossuiSerieOrdemZero());
    // Row 8 is now the one left out as the first order. With true it is added to these six, which
    // gives the seven below.
    EXPECT_EQ(Codigos(*lista.SeriesAte(nullptr, false)), QList<int>({1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Codigos(*lista.SeriesAte(nullptr, true)).size(), 7);

    TSerie serie;
    serie.SetCodigoOrdem(4);
    // This selection ignores the print flag, so row 2 is included. Rows 5 and 6, still in
    // progress, are not, and row 7 is past order 4. Row 8 comes last because the list order is
    // kept.
    EXPECT_EQ(Codigos(*lista.SeriesAteSerie(&serie)), QList<int>({1, 2, 3, 4, 8}));
    serie.SetCodigoOrdem(0);
    EXPECT_EQ(Codigos(*lista.SeriesAteSerie(&serie)), QList<int>({8}));
    TListaSeriesHistorico vazia;
    // An empty record gives null, not an empty selection, so the result must be tested before use.
    EXPECT_EQ(vazia.SeriesAteSerie(&serie), nullptr);
}

// Two printed rows conflict when they end up in the same slot, which is the previous order if set
// and the own order if not.
TEST(ListaSeriesHistorico, OrdemRepetida)
{
    // In the fourth case row 1 has order 5 but is printed in slot 2, where row 2 already is. In
    // the sixth the slots are 2, 3 and 4, all different. Two entries with the same code are the
    // same row and do not conflict with each other.
    const struct {
        const char* caso;
        std::vector<Linha> linhas;
        bool repetida;
    } casos[] = {
        {"uma linha", {{1, 2, 0}}, false},
        {"mesma chave", {{1, 2, 0}, {1, 2, 0}}, false},
        {"mesma ordem", {{1, 2, 0}, {2, 2, 0}}, true},
        {"anterior igual a ordem de outra", {{1, 5, 2}, {2, 2, 0}}, true},
        {"outra aponta para a ordem da primeira", {{1, 2, 0}, {2, 5, 2}}, true},
        {"ordens distintas", {{1, 2, 0}, {2, 3, 0}, {3, 5, 4}}, false},
        {"nao impressa nao conta", {{1, 2, 0}, {2, 2, 0, "", "", false}}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaSeriesHistorico lista;
        for (const Linha& l : c.linhas)
            Adicionar(lista, l);
        EXPECT_EQ(lista.PossuiOrdemRepetida(nullptr, true), c.repetida);
    }
}

// The discipline becomes the property of the series. Each row is one discipline in one period, so
// the same name is added several times with different orders.
TDisciplinaHistorico* Disciplina(TSerieHistorico* serie, int codigo, const char* nome, int ordemPeriodo,
                                 const char* periodo, const char* area = "", const char* item = "")
{
    auto d = std::make_unique<TDisciplinaHistorico>();
    d->SetCodigoDisciplinaHistorico(codigo);
    d->SetNomeDisciplinaHistorico(U8(nome));
    d->SetOrdemPeriodo(ordemPeriodo);
    d->SetNomePeriodo(U8(periodo));
    d->SetNomeAreaConhecimento(U8(area));
    d->SetNomeItemAreaConhecimento(U8(item));
    return serie->ListaDisciplinasHistorico()->Adiciona(std::move(d));
}

TEST(ListaSeriesHistorico, PeriodosENomes)
{
    TListaSeriesHistorico lista;
    TSerieHistorico* serie = Adicionar(lista, {1, 1, 0, "2020", "APROVADO", true});
    Disciplina(serie, 1, "PORTUGUÊS", 1, "1º BIMESTRE");
    Disciplina(serie, 2, "PORTUGUÊS", 2, "2º BIMESTRE");
    Disciplina(serie, 3, "MATEMÁTICA", 2, "2º BIMESTRE");
    Disciplina(serie, 4, "MATEMÁTICA", 1, "1º BIMESTRE");
    Disciplina(serie, 5, "ARTES", 3, "3º BIMESTRE");
    Disciplina(serie, 6, "ARTES", 4, "");
    // Each period is listed once although several disciplines have it. The row of period 4 has no
    // name and adds nothing.
    EXPECT_EQ(lista.PeriodosDaSerie(serie), QStringList({U8("1º BIMESTRE"), U8("2º BIMESTRE"), U8("3º BIMESTRE")}));
    // The short form keeps the number and the first letter of the period's name.
    EXPECT_EQ(lista.PeriodosAbreviados(serie), QStringList({U8("1º B"), U8("2º B"), U8("3º B")}));
    EXPECT_TRUE(lista.PeriodosDaSerie(nullptr).isEmpty());

    TSerieHistorico* outra = Adicionar(lista, {2, 2, 0, "2021", "APROVADO", true});
    Disciplina(outra, 7, "CIÊNCIAS", 1, "");
    QStringList nomes{U8("ARTES")};
    // The names passed in come first and are completed from all series of the record. ARTES is
    // already there, so it is not added a second time.
    EXPECT_EQ(lista.NomesDisciplinas(nomes),
              QStringList({U8("ARTES"), U8("PORTUGUÊS"), U8("MATEMÁTICA"), U8("CIÊNCIAS")}));
    EXPECT_EQ(serie->ListaDisciplinasHistorico()->Nomes(),
              QStringList({U8("PORTUGUÊS"), U8("MATEMÁTICA"), U8("ARTES")}));
    EXPECT_TRUE(TListaDisciplinasHistorico().Nomes().isEmpty());
}

// Absences and hours are stored as text, as they appear on a record, so the totals have to cope
// with entries that are not whole numbers. Such entries add nothing and do not make the total
// fail.
TEST(ListaDisciplinasHistorico, TotaisBuscasERemocao)
{
    TSerieHistorico serie;
    TDisciplinaHistorico* a = Disciplina(&serie, 1, "PORTUGUÊS", 1, "1º", "LINGUAGENS");
    TDisciplinaHistorico* b = Disciplina(&serie, 2, "MATEMÁTICA", 1, "1º");
    TDisciplinaHistorico* c = Disciplina(&serie, 3, "PORTUGUÊS", 2, "2º");
    a->SetFalta(U8("2"));
    b->SetFalta(U8("3"));
    c->SetFalta(U8("-"));
    a->SetCargaHoraria(U8("40"));
    b->SetCargaHoraria(U8("4,5"));
    c->SetCargaHoraria(U8("99999999999"));  // too large to count
    TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
    // 2 + 3 = 5 in period 1; in period 2 the only entry is a dash, which counts as 0.
    EXPECT_EQ(lista->TotalFaltasPeriodo(1), 5);
    EXPECT_EQ(lista->TotalFaltasPeriodo(2), 0);
    // Only the 40 is added: "4,5" is not a whole number and is skipped, not cut down to 4.
    EXPECT_EQ(lista->TotalCargaHorariaPeriodo(1), 40);
    EXPECT_EQ(lista->TotalFaltasDisciplina(U8("PORTUGUÊS")), 2);
    // The sum by discipline crosses the periods: 40 from the first, and nothing from the second,
    // whose number does not fit an int.
    EXPECT_EQ(lista->TotalCargaHorariaDisciplina(U8("PORTUGUÊS")), 40);
    // A total of 0 does not mean that there is no entry: period 2 has a row with text in it, while
    // period 3 has no row.
    EXPECT_TRUE(lista->PossuiLancamentoPeriodo(2));
    EXPECT_FALSE(lista->PossuiLancamentoPeriodo(3));
    // The name alone would find the row of period 1; the order is what leads to c.
    EXPECT_EQ(lista->PorNomeEOrdem(U8("PORTUGUÊS"), 2), c);
    EXPECT_EQ(lista->PorNomeEArea(U8("PORTUGUÊS"), U8("LINGUAGENS")), a);
    EXPECT_EQ(lista->PorNome(U8("português")), nullptr);
    EXPECT_EQ(lista->PorCodigo(2), b);

    // A copied row set is the other's content in new objects.
    TSerieHistorico copia;
    serie.SetNomeEscola(U8("EMEF CENTRAL"));
    serie.SetAcoes({EnAcao::Alteracao});
    // The pending actions are copied along with the content, so the copy is also seen as altered.
    copia.Atribuir(&serie);
    ASSERT_EQ(copia.ListaDisciplinasHistorico()->Quantidade(), 3);
    EXPECT_NE(copia.ListaDisciplinasHistorico()->Item(0), a);
    EXPECT_EQ(copia.ListaDisciplinasHistorico()->Item(0)->Falta(), U8("2"));
    EXPECT_EQ(copia.NomeEscola(), U8("EMEF CENTRAL"));
    EXPECT_EQ(copia.Acoes(), EnAcoes{EnAcao::Alteracao});

    b->SetAcoes({EnAcao::Exclusao});
    // Here the marked row really leaves the list, unlike the removal in a teaching plan. b must
    // not be used after this call.
    lista->RemoverExcluidas();
    EXPECT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->PorCodigo(2), nullptr);
}

// Rows copied from a list that only refers to the list's own rows: every copy
// is made before an old row is freed (ASan reports the wrong order).
TEST(ListaDisciplinasHistorico, CopiarDeUmaListaSobreAsPropriasLinhas)
{
    TSerieHistorico serie;
    Disciplina(&serie, 1, "PORTUGUÊS", 1, "1º", "LINGUAGENS");
    Disciplina(&serie, 2, "MATEMÁTICA", 1, "1º");
    Disciplina(&serie, 3, "HISTÓRIA", 2, "2º");
    TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
    // With false the view only refers to rows owned by the series. They are added in reverse,
    // third and then first, to show that the copy follows the order of the source.
    TListaDisciplinasHistorico vista(false);
    vista.Adiciona(lista->Item(2));
    vista.Adiciona(lista->Item(0));

    // The old content is replaced, so MATEMÁTICA disappears. The view still points to the former
    // rows and is not used again.
    lista->Copiar(&vista);
    ASSERT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->Item(0)->NomeDisciplinaHistorico(), U8("HISTÓRIA"));
    EXPECT_EQ(lista->Item(0)->OrdemPeriodo(), 2);
    EXPECT_EQ(lista->Item(1)->NomeDisciplinaHistorico(), U8("PORTUGUÊS"));
    EXPECT_EQ(lista->Item(1)->NomeAreaConhecimento(), U8("LINGUAGENS"));
    // Copying a list onto itself must not empty it before reading.
    lista->Copiar(lista);
    EXPECT_EQ(lista->Quantidade(), 2);
}

// The tree has four levels: knowledge area, item, curricular area and the discipline rows. It is
// grouped by name from the rows of all series, and the rows at the bottom are the original ones,
// not copies.
TEST(Historico, ArvoreDeAreasDeConhecimento)
{
    THistorico historico;
    // The value is larger than a 32-bit integer can hold, 2147483647, so it would come back
    // changed if any step narrowed it.
    historico.SetCodigoAluno(Q_INT64_C(9000000000));
    EXPECT_EQ(historico.CodigoAluno(), Q_INT64_C(9000000000));
    // With no series there is no tree, and the answer is null.
    EXPECT_EQ(historico.AreasConhecimento(historico.ListaSeriesHistorico()), nullptr);

    TListaSeriesHistorico* series = historico.ListaSeriesHistorico();
    TSerieHistorico* primeira = Adicionar(*series, {1, 1, 0, "2020", "APROVADO", true});
    TSerieHistorico* segunda = Adicionar(*series, {2, 2, 0, "2021", "APROVADO", true});
    primeira->SetCodigoHistorico(40);
    // The stray spaces are deliberate: this row must end up in the same nodes as the clean names
    // below it.
    TDisciplinaHistorico* port1 = Disciplina(primeira, 1, "PORTUGUÊS ", 1, "", " LINGUAGENS", "LÍNGUA");
    Disciplina(primeira, 1, "PORTUGUÊS", 2, "", "LINGUAGENS", "LÍNGUA");  // same code: listed once
    // The same discipline in the next series has another code, so it joins the node of port1 as a
    // second row.
    TDisciplinaHistorico* port2 = Disciplina(segunda, 5, "PORTUGUÊS", 1, "", "LINGUAGENS", "LÍNGUA");
    Disciplina(segunda, 6, "ARTE", 1, "", "LINGUAGENS", "ARTES");
    Disciplina(segunda, 7, "MATEMÁTICA", 1, "", "", "");
    // The same discipline name under another area has to make a separate branch.
    Disciplina(segunda, 8, "PORTUGUÊS", 1, "", "OUTRA", "");

    auto arvore = historico.AreasConhecimento(series);
    ASSERT_NE(arvore, nullptr);
    // LINGUAGENS, the area with an empty name and OUTRA. Rows without an area are kept under the
    // empty name and not dropped.
    ASSERT_EQ(arvore->Quantidade(), 3);
    TAreaConhecHistorico* linguagens = arvore->PorNome(U8("LINGUAGENS"));
    ASSERT_NE(linguagens, nullptr);
    // The code of the record comes from the series of the first row that made the node.
    EXPECT_EQ(linguagens->CodigoHistorico(), 40);
    EXPECT_EQ(linguagens->ListaItensAreaConhecimento()->Quantidade(), 2);
    TAreaCurricularHistorico* portugues =
        linguagens->ListaItensAreaConhecimento()->PorNome(U8("LÍNGUA"))->ListaAreasCurricularesHistorico()->PorNome(
            U8("PORTUGUÊS"));
    ASSERT_NE(portugues, nullptr);
    // Three rows have this name and area, but two of them share code 1, so two are left, in the
    // order of the series.
    ASSERT_EQ(portugues->ListaDisciplinasHistorico()->Quantidade(), 2);
    EXPECT_EQ(portugues->ListaDisciplinasHistorico()->Item(0), port1);
    EXPECT_EQ(portugues->ListaDisciplinasHistorico()->Item(1), port2);

    // Curricular areas are counted, not rows: PORTUGUÊS, ARTE, MATEMÁTICA and the PORTUGUÊS of the
    // other area. LINGUAGENS alone has the first two.
    EXPECT_EQ(arvore->QuantidadeDisciplinas(), 4);
    EXPECT_EQ(linguagens->ListaItensAreaConhecimento()->QuantidadeDisciplinas(), 2);
    EXPECT_TRUE(arvore->PossuiAreasConhecimento());
    EXPECT_TRUE(arvore->PossuiItensAreaConhecimento());
    // The node of the empty area exists, but the only item in it has no name either, so it does
    // not count as having items.
    EXPECT_FALSE(arvore->PorNome(U8(""))->PossuiItensAreaConhecimento());
    // PORTUGUÊS appears twice because the names are taken branch by branch, while Nomes of a
    // discipline list removes repeated ones.
    EXPECT_EQ(arvore->NomesDisciplinas(),
              QStringList({U8("PORTUGUÊS"), U8("ARTE"), U8("MATEMÁTICA"), U8("PORTUGUÊS")}));

    // Freeing the tree leaves the rows with their series.
    arvore.reset();
    EXPECT_EQ(port1->CodigoDisciplinaHistorico(), 1);
    EXPECT_EQ(primeira->ListaDisciplinasHistorico()->Quantidade(), 2);
}

}  // namespace
