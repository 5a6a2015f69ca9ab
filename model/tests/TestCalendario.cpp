// Calendars: event types, day entries, school-day counting through events,
// intervals and recalculation, period tests, filters and copies.
#include "ClsCalendario.h"
#include "EnumTiposEventos.h"

#include "AjudaTestes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// With the 1st on a Sunday, the weekend days are 1, 7, 8, 14, 15, 21, 22, 28 and 29. That leaves
// 22 weekdays out of 31, and the totals of 22, 21, 20 and 17 below all come from this count.
TData Marco(int dia) { return TData(2026, 3, dia); }  // 1/3/2026 is a Sunday

// The caller owns the returned type and hands it on as a raw pointer. Codes matter as well as
// names: updating types later matches them by code, so the codes 1 to 5 used in these tests must
// stay distinct.
std::unique_ptr<TTipoEvento> Tipo(int codigo, const char* descricao, bool letivo, const char* sigla = "")
{
    auto tipo = std::make_unique<TTipoEvento>();
    tipo->SetCodigo(codigo);
    tipo->SetDescricao(U8(descricao));
    tipo->SetIsDiaLetivo(letivo);
    tipo->SetSigla(U8(sigla));
    return tipo;
}

// Each test gets a fresh calendar limited to March 2026. The period starts on Monday the 2nd, so
// the 1st lies inside the calendar's month but before the school year.
class Calendario : public ::testing::Test {
protected:
    void SetUp() override
    {
        letivo = Tipo(1, "DIA LETIVO", true, "DL");
        feriado = Tipo(2, "FERIADO", false, "FER");
        inicio = Tipo(3, "INÍCIO DO PERÍODO LETIVO", true, "IPL");
        termino = Tipo(4, "TÉRMINO DO PERÍODO LETIVO", true, "TPL");
        cal.SetCodigo(1);
        cal.SetMesAnoInicio(2026, 3);
        cal.SetMesAnoTermino(2026, 3);
        // Months and period dates are both needed before Recalcular can fill missing days: the
        // months give the range to fill, while an absent or unordered pair of dates blocks the
        // filling.
        cal.SetInicio(Marco(2));
        cal.SetTermino(Marco(31));
        cal.SetTipoEventoInicio(inicio.get());
        cal.SetTipoEventoTermino(termino.get());
    }

    // The event takes a copy of the type's content into the type object it already holds, so one
    // TTipoEvento can serve many events and changing an event's type leaves the others alone.
    std::unique_ptr<TEvento> Evento(TData data, const TTipoEvento* tipo, const char* descricao = "")
    {
        auto e = std::make_unique<TEvento>();
        e->SetData(data);
        e->Tipo()->Copia(tipo, false);
        e->SetDescricao(U8(descricao));
        return e;
    }
    // The entry's own date is set to the first day of the range, so the carrier is one of the days
    // it covers. RecalcularEspalhaIntervalosPendentes builds the opposite case by hand.
    std::unique_ptr<TEvento> Intervalo(TData de, TData ate, const TTipoEvento* tipo)
    {
        auto e = Evento(de, tipo);
        e->SetIsIntervaloDatas(true);
        e->SetDataInicial(de);
        e->SetDataFinal(ate);
        return e;
    }
    // Every weekday of March as a school day.
    void DiasUteisLetivos()
    {
        // Starting at 1 and going to 31 skips the nine weekend days and adds 22 entries. Weekend
        // entries are absent until Recalcular fills them in.
        for (int d = 1; d <= 31; ++d)
            if (!Marco(d).FimDeSemana())
                cal.AdicionarEvento(Evento(Marco(d), letivo.get()));
    }

    std::unique_ptr<TTipoEvento> letivo, feriado, inicio, termino;
    TCalendario cal;
};

TEST(TipoEvento, CopiaIgualELimpar)
{
    auto letivo = Tipo(1, "DIA LETIVO", true, "DL");
    auto feriado = Tipo(2, "FERIADO", false, "FER");
    TTipoEvento t;
    // With true as the second argument, Copia records in FoiDiaLetivo whether the target was a
    // school day before the copy. A new type was not one, so the first copy leaves the flag false
    // and the second, over a school day, sets it.
    t.Copia(letivo.get(), true);
    EXPECT_FALSE(t.FoiDiaLetivo());
    t.Copia(feriado.get(), true);  // was a school day, now is not
    EXPECT_TRUE(t.FoiDiaLetivo());
    EXPECT_EQ(t.Descricao(), U8("FERIADO"));
    EXPECT_FALSE(t.Igual(feriado.get()));  // FoiDiaLetivo differs
    t.SetFoiDiaLetivo(false);
    EXPECT_TRUE(t.Igual(feriado.get()));
    // A null source leaves the target as it was: the code is still 2 from the holiday copied
    // before. Igual likewise answers false for null instead of failing.
    t.Copia(nullptr, true);
    EXPECT_EQ(t.Codigo(), 2);
    EXPECT_FALSE(t.Igual(nullptr));
    t.Limpar();
    // Comparing with a newly built type checks in one step the fields that Igual looks at,
    // including FoiDiaLetivo, which an earlier line showed to be part of the comparison.
    EXPECT_TRUE(t.Igual(std::make_unique<TTipoEvento>().get()));
}

TEST(Evento, DescricaoDefinicaoEExclusao)
{
    // An entry counts as undefined when its type's description, trimmed, is empty or is one of the
    // weekend names SAB and DOM. The match is on the whole name: SABADO is an ordinary, defined
    // type.
    const struct {
        const char* nomeTipo;
        bool definido;
    } casos[] = {{"FERIADO", true}, {" SAB ", false}, {"DOM", false}, {"   ", false}, {"", false}, {"SABADO", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nomeTipo);
        TEvento e;
        e.Tipo()->SetDescricao(U8(c.nomeTipo));
        // The school-day flag and the colour are set in every case to show that they do not make
        // an entry defined; the type's description decides.
        e.Tipo()->SetIsDiaLetivo(true);
        e.Tipo()->SetCor(0x123456);
        EXPECT_EQ(e.IsDefinido(), c.definido);
    }

    TEvento e;
    e.Tipo()->SetDescricao(U8("FERIADO"));
    // A blank description of the event's own gives way to the type's, so two spaces read back as
    // FERIADO.
    e.SetDescricao(U8("  "));
    EXPECT_EQ(e.Descricao(), U8("FERIADO"));
    TEvento copia;
    // Atribuir stores the description the source shows, not the blank one it holds. The copy
    // therefore owns the text FERIADO and would keep it if its type changed.
    copia.Atribuir(&e);
    EXPECT_EQ(copia.DescricaoPropria(), U8("FERIADO"));

    e.SetDescricao(U8("TIRADENTES"));
    e.SetIsImprimir(true);
    // The pointer is kept from before the deletion because the legend and other holders refer to
    // the type by address. Marking an entry as deleted must clear that object, not replace it.
    TTipoEvento* tipo = e.Tipo();
    e.SetAcao(EnAcao::Exclusao);
    EXPECT_EQ(e.Acao(), EnAcao::Exclusao);
    EXPECT_EQ(e.Tipo(), tipo);  // emptied in place
    EXPECT_FALSE(e.IsDefinido());
    EXPECT_FALSE(e.IsImprimir());
    EXPECT_EQ(e.Descricao(), QString());
}

TEST(EnumTiposEventos, Tabela)
{
    const QStringList lista = EnTiposEventos::Lista();
    ASSERT_EQ(lista.size(), 15);
    EXPECT_EQ(lista.first(), U8("INÍCIO DO PERÍODO LETIVO"));
    EXPECT_EQ(lista.last(), U8("GREVE"));
    EXPECT_EQ(EnTiposEventos::ToStr(EnTiposEventos::ConselhoClasse), U8("CONSELHO DE CLASSE"));
    // Values just outside the fifteen entries, 0 below and 16 above, give an empty string instead
    // of reading past the table.
    EXPECT_EQ(EnTiposEventos::ToStr(EnTiposEventos::Valores(0)), QString());
    EXPECT_EQ(EnTiposEventos::ToStr(EnTiposEventos::Valores(16)), QString());
}

TEST(MinimoAprovacao, CalculadoEmInteiros)
{
    // The minimum is weight times percentage over 100, with the fraction cut off: 10 x 65 is 650
    // and gives 6, and 7 x 99 is 693 and also gives 6. Rounding to the nearest would turn the last
    // one into 7.
    const struct {
        int peso, percentual, minimo;
    } casos[] = {{10, 60, 6}, {10, 65, 6}, {70, 90, 63}, {100, 70, 70}, {0, 60, 0}, {10, 0, 0}, {7, 99, 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.peso).arg(c.percentual).toStdString());
        TCalendario cal;
        cal.SetPeso(c.peso);
        cal.SetPercentualAprovacao(c.percentual);
        EXPECT_EQ(cal.MinimoAprovacao(), c.minimo);
        // The static function must agree with what the calendar reports after its setters, so that
        // a caller without a calendar gets the same figure.
        EXPECT_EQ(TCalendario::CalcularMinimoAprovacao(c.peso, c.percentual), c.minimo);
    }
}

TEST_F(Calendario, EventoEmDataOcupadaSubstituiOConteudoDoDia)
{
    // The returned pointer is the entry kept in the calendar, which is what lets the test follow
    // the same object through the replacement below.
    TEvento* dia = cal.AdicionarEvento(Evento(Marco(3), letivo.get()));
    // The key is set only on the stored entry. The incoming event has none, so a replacement that
    // copied the key as well would lose 77.
    dia->SetCodigo(77);
    EXPECT_EQ(cal.TotalDiasLetivos(), 1);

    auto feriadoDia3 = Evento(Marco(3), feriado.get(), "CARNAVAL");
    TEvento* resultado = cal.AdicionarEvento(std::move(feriadoDia3));
    EXPECT_EQ(resultado, dia);  // the day keeps its entry...
    EXPECT_EQ(cal.CountDias(), 1);
    EXPECT_EQ(dia->Codigo(), 77);  // ...and its key
    EXPECT_EQ(dia->Descricao(), U8("CARNAVAL"));
    // The total follows each change without a call to Recalcular: replacing the school day by a
    // holiday takes 1 back to 0.
    EXPECT_EQ(cal.TotalDiasLetivos(), 0);
    // The list of descriptions still holds DIA LETIVO although no day has it any more; replacing a
    // day adds the new description and leaves the earlier one.
    EXPECT_EQ(cal.Descricoes(), QStringList({U8("DIA LETIVO"), U8("CARNAVAL")}));

    // A Saturday entry of a school-day type counts.
    cal.AdicionarEvento(Evento(Marco(7), letivo.get()));
    EXPECT_EQ(cal.TotalDiasLetivos(), 1);
    // A null event adds nothing and comes back as null, so callers must check the result before
    // using it.
    EXPECT_EQ(cal.AdicionarEvento(nullptr), nullptr);
}

TEST_F(Calendario, CalendarioSemPosseNaoLiberaNemCopiaOsDiasDeOutro)
{
    // This list owns both events and is declared outside the inner block, so they outlive the
    // calendar that refers to them. Both fall on the 3rd, to force a clash of dates.
    TListaBase<TEvento> dono;
    TEvento* a = dono.Adiciona(Evento(Marco(3), letivo.get()));
    TEvento* b = dono.Adiciona(Evento(Marco(3), feriado.get()));
    {
        TCalendario referencia;
        referencia.SetOwnsDias(false);
        // Handing over ownership to a calendar that does not own its days is refused with an
        // exception, since nobody would free the event. The reverse, a reference given to an
        // owning calendar, is refused at the end of this test.
        EXPECT_THROW(referencia.AdicionarEvento(Evento(Marco(4), letivo.get())), EErroLista);
        EXPECT_EQ(referencia.AdicionarReferencia(a), a);
        EXPECT_EQ(referencia.TotalDiasLetivos(), 1);
        // On an occupied date a referring calendar swaps the pointer instead of copying content
        // over the old entry, as an owning one does. Copying would have turned the other owner's
        // school day into a holiday.
        EXPECT_EQ(referencia.AdicionarReferencia(b), b);
        EXPECT_EQ(referencia.CountDias(), 1);
        EXPECT_EQ(referencia.GetDia(0), b);
        EXPECT_EQ(referencia.TotalDiasLetivos(), 0);
    }
    EXPECT_TRUE(a->IsDiaLetivo());  // untouched and alive
    EXPECT_FALSE(b->IsDiaLetivo());
    EXPECT_THROW(cal.AdicionarReferencia(a), EErroLista);
}

TEST_F(Calendario, IntervalosContamDiasLetivos)
{
    DiasUteisLetivos();
    EXPECT_EQ(cal.TotalDiasLetivos(), 22);
    // Recalcular adds the 9 missing weekend days to the 22 weekdays, making 31 entries. The filled
    // days are not school days, so the total stays at 22.
    cal.Recalcular();
    EXPECT_EQ(cal.TotalDiasLetivos(), 22);
    EXPECT_EQ(cal.CountDias(), 31);

    // A holiday interval over Friday to Monday: two school days lost; the
    // weekend days take the holiday too.
    cal.AdicionarEvento(Intervalo(Marco(13), Marco(16), feriado.get()));
    EXPECT_EQ(cal.TotalDiasLetivos(), 20);
    TEvento* sexta = cal.EventoNaData(TCalendario::ModoTodos, Marco(13));
    EXPECT_EQ(sexta->Tipo()->Descricao(), U8("FERIADO"));
    // Spreading the interval remembers that the 13th was a school day before the holiday covered
    // it. The 14th had no such past, which fits its different fate when the school-day interval
    // comes later.
    EXPECT_TRUE(sexta->Tipo()->FoiDiaLetivo());
    // Each day receives the type but not the range: the flag is off and the start date empty. A
    // day that kept them would be taken for a pending interval and spread again by the next
    // recount.
    EXPECT_FALSE(sexta->IsIntervaloDatas());
    EXPECT_EQ(sexta->Data(), Marco(13));
    EXPECT_TRUE(sexta->DataInicial().Vazia());
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(14))->Tipo()->Descricao(), U8("FERIADO"));
    // The recount must reach the same total that adding the interval gave, 22 less Friday the 13th
    // and Monday the 16th, so running it again changes nothing.
    cal.Recalcular();
    EXPECT_EQ(cal.TotalDiasLetivos(), 20);

    // A school-day interval over the holiday: weekdays back, the weekend
    // keeps its holiday.
    cal.AdicionarEvento(Intervalo(Marco(13), Marco(16), letivo.get()));
    EXPECT_EQ(cal.TotalDiasLetivos(), 22);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(14))->Tipo()->Descricao(), U8("FERIADO"));
    cal.Recalcular();
    EXPECT_EQ(cal.TotalDiasLetivos(), 22);
}

TEST_F(Calendario, IntervaloSobreDiasAusentes)
{
    // Only the 2nd has an entry: the other days of the range are created
    // within the calendar's months, and days beyond them are skipped.
    cal.AdicionarEvento(Evento(Marco(2), feriado.get()));
    auto intervalo = Intervalo(Marco(30), TData(2026, 4, 2), letivo.get());
    // AplicarIntervalo takes a plain pointer and leaves the event with the caller, who uses the
    // same one again on another calendar below. AdicionarEvento, by contrast, takes ownership.
    cal.AplicarIntervalo(intervalo.get());
    // The three entries are the 2nd, the 30th and the 31st. The 1st and 2nd of April are in the
    // range but outside the calendar's months.
    EXPECT_EQ(cal.CountDias(), 3);
    EXPECT_NE(cal.EventoNaData(TCalendario::ModoDefinidos, Marco(31)), nullptr);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, TData(2026, 4, 1)), nullptr);
    // The 30th and 31st are a Monday and a Tuesday and count as school days; the 2nd is a holiday
    // and does not.
    EXPECT_EQ(cal.TotalDiasLetivos(), 2);

    // A calendar without months creates nothing.
    TCalendario semMeses;
    semMeses.AplicarIntervalo(intervalo.get());
    EXPECT_EQ(semMeses.CountDias(), 0);
    EXPECT_EQ(semMeses.TotalDiasLetivos(), 0);
    // An interval without a start spreads nothing.
    auto semInicio = Intervalo(TData(), Marco(5), letivo.get());
    cal.AplicarIntervalo(semInicio.get());
    EXPECT_EQ(cal.CountDias(), 3);
}

TEST_F(Calendario, RecalcularEspalhaIntervalosPendentes)
{
    DiasUteisLetivos();
    cal.Recalcular();
    ASSERT_EQ(cal.TotalDiasLetivos(), 22);

    // The event dialog turns a day entry into an interval; the next recount
    // spreads it.
    TEvento* segunda = cal.EventoNaData(TCalendario::ModoTodos, Marco(9));
    // The entry is changed directly, without passing through AdicionarEvento, so nothing has
    // spread the range yet. Recalcular has to find the flagged entry and do it.
    segunda->Tipo()->Copia(feriado.get(), false);
    segunda->SetIsIntervaloDatas(true);
    segunda->SetDataInicial(Marco(9));
    segunda->SetDataFinal(Marco(11));
    // A carrier outside its own range must not keep the recount looping.
    TEvento* sexta = cal.EventoNaData(TCalendario::ModoTodos, Marco(20));
    sexta->Tipo()->Copia(feriado.get(), false);
    sexta->SetIsIntervaloDatas(true);
    sexta->SetDataInicial(Marco(23));
    sexta->SetDataFinal(Marco(23));

    cal.Recalcular();
    // From 22, the range takes away the 9th, 10th and 11th, the altered carrier takes the 20th,
    // and its range takes Monday the 23rd: 22 - 3 - 1 - 1 = 17.
    EXPECT_EQ(cal.TotalDiasLetivos(), 17);
    // The carrier is not among the days it covers, so spreading alone would not touch its flag. It
    // must be cleared separately, or the entry would stay pending for good.
    EXPECT_FALSE(sexta->IsIntervaloDatas());
    for (int d : {9, 10, 11, 20, 23})
        EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(d))->Tipo()->Descricao(), U8("FERIADO")) << d;
    EXPECT_EQ(cal.CountDias(), 31);
}

TEST_F(Calendario, RecalcularOrdenaPreencheEMontaLegenda)
{
    // The three days are added out of order on purpose, 20, 5 and 10, so that the order checked
    // below can only come from the recount.
    cal.AdicionarEvento(Evento(Marco(20), letivo.get()));
    cal.AdicionarEvento(Evento(Marco(5), feriado.get(), "FERIADO MUNICIPAL"));
    cal.AdicionarEvento(Evento(Marco(10), letivo.get()));
    cal.Recalcular();
    ASSERT_EQ(cal.CountDias(), 31);
    // The pre-existing entries are sorted; the filled days follow in order.
    EXPECT_EQ(cal.GetDia(0)->Data(), Marco(5));
    EXPECT_EQ(cal.GetDia(1)->Data(), Marco(10));
    EXPECT_EQ(cal.GetDia(2)->Data(), Marco(20));
    EXPECT_EQ(cal.TotalDiasLetivos(), 2);

    const TEvento* sabado = cal.EventoNaData(TCalendario::ModoTodos, Marco(7));
    // Filled days carry placeholder types: SAB or DOM on weekends, grey for the Saturday, white
    // for an ordinary Monday. They are entries but not defined ones, so ModoDefinidos and the
    // legend pass over them.
    EXPECT_EQ(sabado->Tipo()->Sigla(), U8("SAB"));
    EXPECT_EQ(sabado->Tipo()->Cor(), 0xDDDDDD);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(8))->Tipo()->Sigla(), U8("DOM"));
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(9))->Tipo()->Cor(), 0xFFFFFF);
    EXPECT_FALSE(sabado->IsDefinido());

    // Three defined days give two legend items, since the 10th and the 20th share a description.
    // The text comes from the type, FERIADO, and not from the event's own FERIADO MUNICIPAL.
    ASSERT_EQ(cal.Legenda()->Count(), 2);
    EXPECT_EQ(cal.Legenda()->Item(0)->Descricao(), U8("FERIADO"));
    EXPECT_EQ(cal.Legenda()->Item(1)->Descricao(), U8("DIA LETIVO"));
    EXPECT_EQ(cal.Legenda()->Item(0), cal.GetDia(0)->Tipo());  // refers to the day's type

    // Deleting a day empties its type in place: the legend's reference stays valid.
    cal.GetDia(0)->SetAcao(EnAcao::Exclusao);
    EXPECT_EQ(cal.Legenda()->Item(0)->Descricao(), QString());
    // The deleted day no longer counts as defined, so the rebuilt legend drops it, but its entry
    // stays and the month still has 31 days.
    cal.Recalcular();
    EXPECT_EQ(cal.Legenda()->Count(), 1);
    EXPECT_EQ(cal.CountDias(), 31);
}

TEST_F(Calendario, PreencherDiasSoComDatasCoerentes)
{
    // Each row breaks one condition and keeps the others valid, so a row that fills days points at
    // the check that failed. An end equal to the start is refused too: the end must be strictly
    // later.
    const struct {
        const char* caso;
        int codigo;
        TData inicio, termino;
        int mesFim;
    } casos[] = {
        {"termino antes do inicio", 1, Marco(20), Marco(10), 3},
        {"termino igual ao inicio", 1, Marco(10), Marco(10), 3},
        {"sem inicio", 1, TData(), Marco(10), 3},
        {"codigo negativo", -1, Marco(2), Marco(31), 3},
        {"meses invertidos", 1, Marco(2), Marco(31), 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TCalendario outro;
        outro.SetCodigo(c.codigo);
        outro.SetInicio(c.inicio);
        outro.SetTermino(c.termino);
        outro.SetMesAnoInicio(2026, 3);
        outro.SetMesAnoTermino(2026, c.mesFim);
        outro.PreencherDias();
        EXPECT_EQ(outro.CountDias(), 0);
    }
    TCalendario novo;  // code 0 fills
    novo.SetInicio(Marco(2));
    novo.SetTermino(Marco(31));
    novo.SetMesAnoInicio(2026, 3);
    novo.SetMesAnoTermino(2026, 4);
    novo.PreencherDias();
    // Filling covers whole months, not the span between the period's dates: 31 days of March and
    // 30 of April make 61, although the period ends on 31 March.
    EXPECT_EQ(novo.CountDias(), 61);
}

// Every field Atribuir copies, each compared by name: a field left out of the
// copy fails here (the source sets every one to a value no new calendar has).
void EsperaMesmosCampos(const TCalendario& copia, const TCalendario& origem)
{
// The parameter serves twice, as the getter to call and, through the # operator, as text in the
// failure message. A new field that Atribuir copies needs its own line in the list below.
#define CAMPO_IGUAL(campo) EXPECT_EQ(copia.campo(), origem.campo()) << #campo
    CAMPO_IGUAL(Codigo);
    CAMPO_IGUAL(AnoLetivo);
    CAMPO_IGUAL(PeriodoAno);
    CAMPO_IGUAL(Inicio);
    CAMPO_IGUAL(Termino);
    CAMPO_IGUAL(Titulo);
    CAMPO_IGUAL(MesAnoInicio);
    CAMPO_IGUAL(MesAnoTermino);
    CAMPO_IGUAL(Peso);
    CAMPO_IGUAL(PercentualAprovacao);
    CAMPO_IGUAL(PercentualFrequencia);
    CAMPO_IGUAL(MinimoAprovacao);
    CAMPO_IGUAL(Dias);
    CAMPO_IGUAL(CasasDecimaisNota);
    CAMPO_IGUAL(AulasDia);
    CAMPO_IGUAL(DataAvaliacaoNoa);
    CAMPO_IGUAL(InformacoesAdicionais);
    CAMPO_IGUAL(AmparoLegal);
    CAMPO_IGUAL(CriteriosAvaliacao);
    CAMPO_IGUAL(ObservacaoHistorico);
    CAMPO_IGUAL(CriteriosAvaliacaoBoletim);
    CAMPO_IGUAL(CodigoTipoEventoConselho);
    CAMPO_IGUAL(CodigoTipoEventoTermino);
    CAMPO_IGUAL(CodigoTipoEventoInicio);
    CAMPO_IGUAL(ModeloImpressao);
    CAMPO_IGUAL(Acao);
    CAMPO_IGUAL(TotalDiasLetivos);
    CAMPO_IGUAL(Descricoes);
    CAMPO_IGUAL(CountDias);
#undef CAMPO_IGUAL
    // The period types are the calendar's own copies.
    const std::pair<const TTipoEvento*, const TTipoEvento*> tipos[] = {
        {copia.TipoEventoInicio(), origem.TipoEventoInicio()},
        {copia.TipoEventoTermino(), origem.TipoEventoTermino()},
        {copia.TipoEventoConselhoClasse(), origem.TipoEventoConselhoClasse()}};
    // Different addresses with equal content are required for each pair. The loop calls Igual
    // through the copy's pointer, so a source used here should have all three period types set, as
    // the caller's fixture and its council type do.
    for (const auto& [deCopia, deOrigem] : tipos) {
        EXPECT_NE(deCopia, deOrigem);
        EXPECT_TRUE(deCopia->Igual(deOrigem)) << deOrigem->Descricao().toStdString();
    }
}

TEST_F(Calendario, AtribuirCopiaOCalendarioInteiro)
{
    DiasUteisLetivos();
    // The 6th is a Friday already marked as a school day, so the holiday replaces it and the total
    // drops from 22 to the 21 asserted further down.
    cal.AdicionarEvento(Evento(Marco(6), feriado.get()));
    cal.Recalcular();
    auto conselho = Tipo(5, "CONSELHO DE CLASSE", true, "CC");
    cal.SetCodigo(17);
    cal.SetTitulo(U8("CALENDÁRIO MUNICIPAL"));
    // Worked out from 70 and 90 the minimum would be 63. The 64.5 set after them differs from it,
    // so a copy that recalculates instead of copying is caught.
    cal.SetPeso(70);
    cal.SetPercentualAprovacao(90);
    cal.SetMinimoAprovacao(64.5);  // copied as it is, not worked out again
    cal.SetPercentualFrequencia(75);
    cal.SetDias(200);
    cal.SetAnoLetivo(U8("2026"));
    cal.SetPeriodoAno(EnTipoPeriodoAno::PeriodoIntegral);
    cal.SetCasasDecimaisNota(1);
    cal.SetAulasDia(4.5);
    cal.SetInformacoesAdicionais(U8("INFORMAÇÕES"));
    cal.SetAmparoLegal(U8("LEI 9.394/96"));
    cal.SetCriteriosAvaliacao(U8("MÉDIA 6"));
    cal.SetCriteriosAvaliacaoBoletim(U8("CRITÉRIOS"));
    cal.SetObservacaoHistorico(U8("OBS"));
    cal.SetDataAvaliacaoNoa(Marco(30));
    cal.SetCodigoTipoEventoInicio(3);
    cal.SetCodigoTipoEventoTermino(4);
    cal.SetCodigoTipoEventoConselho(5);
    cal.SetTipoEventoConselhoClasse(conselho.get());
    cal.SetModeloImpressao(2);
    cal.SetAcao(EnAcao::Alteracao);
    const int total = cal.TotalDiasLetivos();
    ASSERT_EQ(total, 21);

    TCalendario copia;
    copia.Atribuir(&cal);
    copia.Atribuir(&cal);  // twice: the count must not grow
    EsperaMesmosCampos(copia, cal);
    EXPECT_EQ(copia.CountDias(), 31);
    // The entries are compared by position, so the copy has to keep the source's order as well as
    // its content, while each entry must be a separate object.
    for (int i = 0; i < cal.CountDias(); ++i) {
        EXPECT_NE(copia.GetDia(i), cal.GetDia(i));  // its own entries
        EXPECT_EQ(copia.GetDia(i)->Data(), cal.GetDia(i)->Data());
        EXPECT_TRUE(copia.GetDia(i)->Tipo()->Igual(cal.GetDia(i)->Tipo()));
    }
    EXPECT_EQ(copia.EventoNaData(TCalendario::ModoTodos, Marco(6))->Descricao(), U8("FERIADO"));
    EXPECT_FALSE(copia.DiferenteDe(&cal));
    EXPECT_EQ(copia.Legenda()->Count(), cal.Legenda()->Count());
    EXPECT_NE(copia.Legenda()->Item(0), cal.Legenda()->Item(0));  // the types of its own entries
    // A recount on the copy shows that it has what it needs to work alone: its months, its dates
    // and its days give the same 21.
    copia.Recalcular();
    EXPECT_EQ(copia.TotalDiasLetivos(), total);

    // One changed field, 199 against the 200 set above, is enough to make the calendars differ.
    // Comparing with null counts as no difference.
    copia.SetDias(199);
    EXPECT_TRUE(copia.DiferenteDe(&cal));
    EXPECT_FALSE(copia.DiferenteDe(nullptr));

    // A filter taken before a copy is dropped with the days it referred to.
    TCalendario* filtro = copia.FiltrarPorTipo(feriado.get());
    EXPECT_EQ(filtro->CountDias(), 1);
    // The pointer held in filtro is not used after this line, because the copy replaces the days
    // it referred to. The filter is asked for again instead.
    copia.Atribuir(&cal);
    EXPECT_EQ(copia.FiltrarPorTipo(feriado.get())->CountDias(), 1);

    // A calendar that only refers to days takes the other's entries.
    TCalendario referencia;
    referencia.SetOwnsDias(false);
    // Here source and target share the very same entries, so the referring calendar is of use only
    // while the source keeps its days.
    referencia.Atribuir(&cal);
    EXPECT_EQ(referencia.GetDia(0), cal.GetDia(0));
    EXPECT_EQ(referencia.TotalDiasLetivos(), total);
}

// A calendar copied from one that refers to its own days: each copy is read
// before any old day is freed (under ASan a wrong order reads freed memory).
TEST_F(Calendario, AtribuirDeUmCalendarioSobreOsPropriosDias)
{
    // Each case builds its source from the target itself. The second argument of the function is a
    // slot owned by the loop, which keeps a separately built view alive after the function
    // returns.
    struct Caso {
        const char* nome;
        std::function<const TCalendario*(TCalendario&, std::unique_ptr<TCalendario>&)> origem;
        std::vector<int> diasEsperados;  // of March, in order
    };
    const Caso casos[] = {
        {"o próprio filtro por tipo",
         [this](TCalendario& c, std::unique_ptr<TCalendario>&) { return c.FiltrarPorTipo(feriado.get()); },
         {6, 20}},
        {"o próprio filtro por descrição",
         [](TCalendario& c, std::unique_ptr<TCalendario>&) { return c.FiltrarPorDescricao(U8("TIRADENTES")); },
         {20}},
        {"uma vista que só refere aos seus dias",
         [](TCalendario& c, std::unique_ptr<TCalendario>& vista) {
             vista = std::make_unique<TCalendario>();
             // Ownership has to be switched off before the first reference is added, as an owning
             // calendar throws on AdicionarReferencia.
             vista->SetOwnsDias(false);
             vista->SetTitulo(U8("VISTA"));
             for (int i = 0; i < c.CountDias(); ++i)
                 if (c.GetDia(i)->Data().Dia() <= 3)
                     vista->AdicionarReferencia(c.GetDia(i));
             return vista.get();
         },
         {1, 2, 3}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCalendario alvo;
        alvo.SetInicio(Marco(2));
        alvo.SetTermino(Marco(31));
        alvo.SetMesAnoInicio(2026, 3);
        alvo.SetMesAnoTermino(2026, 3);
        // The two holidays differ only in the second one's own description. The filter by type
        // therefore finds the 6th and the 20th, and the filter by TIRADENTES just the 20th.
        alvo.AdicionarEvento(Evento(Marco(6), feriado.get()));
        alvo.AdicionarEvento(Evento(Marco(20), feriado.get(), "TIRADENTES"));
        alvo.Recalcular();
        ASSERT_EQ(alvo.CountDias(), 31);
        std::unique_ptr<TCalendario> vista;
        const TCalendario* origem = caso.origem(alvo, vista);
        // The title is saved before the copy because the source may belong to the target, and its
        // state after Atribuir cannot be relied on.
        const QString titulo = origem->Titulo();

        alvo.Atribuir(origem);
        // The target shrinks from 31 days to 2, 1 or 3, so nearly all its old entries go away
        // while the source still points at them.
        ASSERT_EQ(alvo.CountDias(), int(caso.diasEsperados.size()));
        // Ownership is a property of the target and is not copied: although the source only refers
        // to its days, the target still owns the new ones.
        EXPECT_TRUE(alvo.OwnsDias());
        for (int i = 0; i < alvo.CountDias(); ++i)
            EXPECT_EQ(alvo.GetDia(i)->Data(), Marco(caso.diasEsperados[size_t(i)]));
        EXPECT_EQ(alvo.Titulo(), titulo);
        // The legend refers to the new entries' types.
        for (int i = 0; i < alvo.Legenda()->Count(); ++i)
            EXPECT_EQ(alvo.Legenda()->Item(i)->Descricao(), U8("FERIADO"));
    }
}

TEST_F(Calendario, BuscasPorDataEModo)
{
    cal.AdicionarEvento(Evento(Marco(2), letivo.get()));
    cal.AdicionarEvento(Evento(Marco(3), feriado.get()));
    // The 4th gets a blank type, so it has an entry but an undefined one, while the 5th has no
    // entry at all. The searches below depend on telling these two apart.
    TEvento* vazio = cal.AdicionarEvento(Evento(Marco(4), std::make_unique<TTipoEvento>().get()));
    TEvento* ultimo = cal.AdicionarEvento(Evento(Marco(6), letivo.get()));

    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoDefinidos, Marco(4)), nullptr);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoIndefinidos, Marco(4)), vazio);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, Marco(4)), vazio);
    // A mode outside the three known ones matches nothing, even on a day that has an entry. An
    // empty date and a negative serial also give null.
    EXPECT_EQ(cal.EventoNaData(3, Marco(4)), nullptr);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, TData()), nullptr);
    EXPECT_EQ(cal.EventoNaData(TCalendario::ModoTodos, TData::DeSerial(-3)), nullptr);

    // An interval that reaches the very last entry finds it.
    auto novo = Intervalo(Marco(5), Marco(6), letivo.get());
    EXPECT_TRUE(cal.ExisteEventoNoIntervalo(novo.get(), TCalendario::ModoDefinidos));
    // The third argument names an entry to leave out. Without the 6th, the range from the 5th to
    // the 6th holds nothing defined, so an interval being edited does not clash with itself.
    EXPECT_FALSE(cal.ExisteEventoNoIntervalo(novo.get(), TCalendario::ModoDefinidos, ultimo));
    // The entry passed in is the one stored on that day, and it does not count as another event. A
    // separate object with the same date does, unless the stored entry is named as the one to
    // ignore.
    EXPECT_FALSE(cal.ExisteOutroEventoNaData(ultimo, TCalendario::ModoTodos));
    auto mesmoDia = Evento(Marco(6), feriado.get());
    EXPECT_TRUE(cal.ExisteOutroEventoNaData(mesmoDia.get(), TCalendario::ModoTodos));
    EXPECT_FALSE(cal.ExisteOutroEventoNaData(mesmoDia.get(), TCalendario::ModoTodos, ultimo))
        << "an edited copy of the day's own entry";

    EXPECT_TRUE(cal.ExisteEventoEntreDatas(TCalendario::ModoIndefinidos, Marco(1), Marco(5)));
    // A day with no entry is not an undefined one: the 5th is missing, so the search finds
    // nothing, whereas the range from the 1st finds the blank 4th.
    EXPECT_FALSE(cal.ExisteEventoEntreDatas(TCalendario::ModoIndefinidos, Marco(5), Marco(5)));
    EXPECT_TRUE(cal.ExisteDiaLetivoEntreDatas(Marco(2), Marco(2)));
    EXPECT_FALSE(cal.ExisteDiaLetivoEntreDatas(Marco(3), Marco(3)));
    // From the 3rd to the 5th there are a holiday, a blank entry and a missing day, none of them a
    // school day. Extending the range to the 6th changes the answer.
    EXPECT_FALSE(cal.ExisteDiaLetivoEntreDatas(Marco(3), Marco(5)));
    EXPECT_TRUE(cal.ExisteDiaLetivoEntreDatas(Marco(3), Marco(6)));

    // The range covers the whole month, yet only school days are marked: the 2nd at index 0
    // changes and the holiday at index 1 keeps no action.
    cal.MarcarAcaoDiasLetivosEntreDatas(EnAcao::Alteracao, Marco(1), Marco(31));
    EXPECT_EQ(cal.GetDia(0)->Acao(), EnAcao::Alteracao);
    EXPECT_EQ(cal.GetDia(1)->Acao(), EnAcao::Nenhuma);
    // Marking for deletion through a range has the same effect as on a single entry: the holiday's
    // type is emptied, so it stops being defined but stays in its place.
    cal.MarcarAcaoEntreDatas(EnAcao::Exclusao, TCalendario::ModoDefinidos, Marco(3), Marco(3));
    EXPECT_FALSE(cal.GetDia(1)->IsDefinido());
    EXPECT_EQ(cal.GetDia(1)->Acao(), EnAcao::Exclusao);
}

// A range takes both its ends: the day a range ends on (the eve of a later
// first month, the last day of a month left out at the end) holds its
// event as much as the day it starts on; each mode finds only its entries.
TEST_F(Calendario, EventoEntreDatasContaOsDoisExtremos)
{
    cal.AdicionarEvento(Evento(Marco(10), feriado.get()));
    cal.AdicionarEvento(Evento(Marco(20), std::make_unique<TTipoEvento>().get()));
    // The 10th is defined and the 20th is not. Thus 11 to 31 finds nothing among defined entries,
    // while 11 to 20 finds the 20th both as undefined and when any entry will do.
    const struct {
        int Modo, De, Ate;
        bool Existe;
    } casos[] = {
        {TCalendario::ModoDefinidos, 1, 10, true},   {TCalendario::ModoDefinidos, 10, 19, true},
        {TCalendario::ModoDefinidos, 5, 15, true},   {TCalendario::ModoDefinidos, 10, 10, true},
        {TCalendario::ModoDefinidos, 1, 9, false},   {TCalendario::ModoDefinidos, 11, 31, false},
        {TCalendario::ModoIndefinidos, 11, 20, true}, {TCalendario::ModoIndefinidos, 1, 10, false},
        {TCalendario::ModoTodos, 11, 20, true},      {TCalendario::ModoTodos, 21, 31, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(cal.ExisteEventoEntreDatas(caso.Modo, Marco(caso.De), Marco(caso.Ate)), caso.Existe)
            << "mode " << caso.Modo << ", " << caso.De << " to " << caso.Ate << " March";
}

TEST_F(Calendario, PeriodosNaSequenciaDeDias)
{
    // Each letter a day: I start, T end, L school day, F holiday.
    const struct {
        const char* dias;
        bool semTermino, semInicio, existe, foraPeriodo;
    } casos[] = {
        {"ILLT", false, false, true, false},
        {"LILT", false, false, true, true},
        {"ILT L", false, false, true, true},
        {"ILL", true, false, false, true},
        {"TIL", true, true, false, true},
        {"ILTILT", false, false, true, false},
        {"ILTFILT", false, false, true, false},
        {"FFF", false, false, false, false},
        {"ITT", false, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        TCalendario periodos;
        periodos.SetTipoEventoInicio(inicio.get());
        periodos.SetTipoEventoTermino(termino.get());
        int dia = 1;
        // The day advances for every character, the space included, so a space leaves a date
        // without an entry instead of closing the gap: in ILT L the last school day falls on the
        // 5th.
        for (const char* p = c.dias; *p; ++p, ++dia) {
            const TTipoEvento* tipo = *p == 'I' ? inicio.get()
                                      : *p == 'T' ? termino.get()
                                      : *p == 'L' ? letivo.get()
                                      : *p == 'F' ? feriado.get()
                                                  : nullptr;
            if (tipo)
                periodos.AdicionarEvento(Evento(Marco(dia), tipo));
        }
        EXPECT_EQ(periodos.PeriodoSemTermino(), c.semTermino);
        EXPECT_EQ(periodos.PeriodoSemInicio(), c.semInicio);
        EXPECT_EQ(periodos.ExistePeriodo(), c.existe);
        EXPECT_EQ(periodos.DiasLetivosForaPeriodo(), c.foraPeriodo);
    }

    // Without period types no day is a start or an end.
    TCalendario semTipos;
    // The entry's type is blank and the period types are unset. The two must not be taken as
    // equal, or the blank day would pass for a start and an end at once.
    semTipos.AdicionarEvento(Evento(Marco(2), std::make_unique<TTipoEvento>().get()));
    EXPECT_FALSE(semTipos.ExistePeriodo());
    EXPECT_FALSE(semTipos.PeriodoSemTermino());
}

TEST_F(Calendario, FiltrosReferemOsDias)
{
    DiasUteisLetivos();
    cal.AdicionarEvento(Evento(Marco(6), feriado.get(), "ANIVERSÁRIO"));
    cal.AdicionarEvento(Evento(Marco(13), feriado.get()));
    // The result is a calendar of references, so its entries are the same objects as the
    // original's. The test does not delete it, and finishes its checks on it before asking for
    // another filter.
    TCalendario* feriados = cal.FiltrarPorTipo(feriado.get());
    ASSERT_EQ(feriados->CountDias(), 2);
    EXPECT_FALSE(feriados->OwnsDias());
    EXPECT_EQ(feriados->GetDia(0), cal.EventoNaData(TCalendario::ModoTodos, Marco(6)));
    EXPECT_EQ(feriados->TotalDiasLetivos(), 0);
    // A null type still returns a calendar, with no days, so the result can be used without a null
    // check.
    EXPECT_EQ(cal.FiltrarPorTipo(nullptr)->CountDias(), 0);

    TCalendario* aniversario = cal.FiltrarPorDescricao(U8("ANIVERSÁRIO"));
    ASSERT_EQ(aniversario->CountDias(), 1);
    EXPECT_EQ(aniversario->GetDia(0)->Data(), Marco(6));
    // Days without a text of their own are found by their type's description. The two holidays
    // replaced school days, leaving 22 - 2 = 20.
    EXPECT_EQ(cal.FiltrarPorDescricao(U8("DIA LETIVO"))->TotalDiasLetivos(), 20);
}

TEST_F(Calendario, TiposAtualizadosEAnoLetivo)
{
    DiasUteisLetivos();
    cal.Recalcular();
    ASSERT_EQ(cal.TotalDiasLetivos(), 22);

    // The school-day type stops being one: every day of that code follows.
    TListaTiposEventos tipos;
    TTipoEvento* editado = tipos.Adiciona(Tipo(1, "DIA LETIVO", false, "DL"));
    // This type is a school day with code 0. Were it applied to any day, the total checked below
    // would rise above 0.
    tipos.Adiciona(Tipo(0, "NOVO", true));
    cal.AtualizarTiposEventos(&tipos);
    EXPECT_EQ(cal.TotalDiasLetivos(), 0);
    // The edit is made on the list's object and reaches the days only through the update call that
    // follows, since each day holds its own copy of the type.
    editado->SetIsDiaLetivo(true);
    cal.AtualizarTipoEvento(editado);
    EXPECT_EQ(cal.TotalDiasLetivos(), 22);

    // Period types follow their code.
    auto inicioEditado = Tipo(3, "INÍCIO DO PERÍODO", true);
    cal.AtualizarTipoEvento(inicioEditado.get());
    EXPECT_EQ(cal.TipoEventoInicio()->Descricao(), U8("INÍCIO DO PERÍODO"));

    // A school-day type with days before the school year.
    cal.SetInicio(Marco(10));
    // With the start moved to the 10th, the school days from the 2nd to the 6th and the 9th come
    // before the school year, so the answer is false. Types that are not school days, and null,
    // pass without regard to dates.
    EXPECT_FALSE(cal.TipoDiaLetivoNoAnoLetivo(editado));
    EXPECT_TRUE(cal.TipoDiaLetivoNoAnoLetivo(feriado.get()));
    EXPECT_TRUE(cal.TipoDiaLetivoNoAnoLetivo(nullptr));
    cal.SetInicio(Marco(2));
    EXPECT_TRUE(cal.TipoDiaLetivoNoAnoLetivo(editado));
}

TEST(CalendarioMeses, MesmoAnoEMaisDeDoisMeses)
{
    // The length is measured in days, not in month names: January to March is 31 + 28 + 31 = 90
    // days and falls short of three whole months, while July to September is 31 + 31 + 30 = 92 and
    // reaches them. Three calendar months can thus give either answer.
    const struct {
        int anoIni, mesIni, anoFim, mesFim;
        bool mesmoAno, maisDeDois;
    } casos[] = {
        {2026, 1, 2026, 3, true, false},   // 90 days: 2 whole months
        {2026, 7, 2026, 9, true, true},    // 92 days: 3 whole months
        {2026, 1, 2026, 4, true, true},
        {2026, 7, 2026, 8, true, false},
        {2026, 12, 2027, 1, false, false},
    };
    for (const auto& c : casos) {
        TCalendario cal;
        cal.SetMesAnoInicio(c.anoIni, c.mesIni);
        cal.SetMesAnoTermino(c.anoFim, c.mesFim);
        EXPECT_EQ(cal.MesmoAno(), c.mesmoAno);
        EXPECT_EQ(cal.MaisDeDoisMeses(), c.maisDeDois) << c.mesIni << "-" << c.mesFim;
    }
    EXPECT_TRUE(TCalendario::FimDeSemana(TData(2026, 3, 1)));
    EXPECT_FALSE(TCalendario::FimDeSemana(TData(2026, 3, 2)));
}

TEST(ListaTiposEventos, CopiasBuscasELocalizar)
{
    TListaTiposEventos tipos;
    TTipoEvento* letivo = tipos.Adiciona(Tipo(1, "DIA LETIVO", true, "DL"));
    TTipoEvento* feriado = tipos.Adiciona(Tipo(2, "FERIADO", false, "FER"));

    TListaTiposEventos copias;
    // The target's ownership decides how it is filled: an owning list makes new types with equal
    // content, and one built with false takes the same pointers.
    copias.Atribuir(&tipos);
    ASSERT_EQ(copias.Quantidade(), 2);
    EXPECT_NE(copias.Item(0), letivo);
    EXPECT_TRUE(copias.Item(0)->Igual(letivo));
    TListaTiposEventos referencias(false);
    referencias.Atribuir(&tipos);
    EXPECT_EQ(referencias.Item(1), feriado);
    // Assigning null empties the list, unlike TTipoEvento::Copia, which ignores a null source.
    referencias.Atribuir(nullptr);
    EXPECT_EQ(referencias.Quantidade(), 0);

    // This type is in no list and has a code of its own. It shares its description with the
    // holiday and its short name with the school day, so each check has to find a different type.
    auto outro = Tipo(9, "FERIADO", false, "DL");
    EXPECT_TRUE(tipos.ExisteSigla(outro.get()));
    EXPECT_TRUE(tipos.ExisteDescricao(outro.get()));
    EXPECT_FALSE(tipos.ExisteSigla(letivo));  // only itself has it
    EXPECT_FALSE(tipos.ExisteSigla(nullptr));
    EXPECT_TRUE(tipos.ContemDescricao(U8("FERIADO")));
    // The comparison respects upper and lower case, and a blank text is reported as absent.
    EXPECT_FALSE(tipos.ContemDescricao(U8("feriado")));
    EXPECT_FALSE(tipos.ContemDescricao(U8("  ")));
    EXPECT_EQ(tipos.ListaStringsTipos(), QStringList({U8("DIA LETIVO"), U8("FERIADO")}));

    EXPECT_EQ(tipos.PorCodigo(2), feriado);
    EXPECT_EQ(tipos.PorCodigo(5), nullptr);
    EXPECT_EQ(tipos.Localizar(U8("Sigla"), U8("DL")), letivo);
    // The field is chosen by name at run time and compared with a value of its own kind. An
    // unknown name gives null, but a value that cannot be converted to the field's type, such as
    // text for a code, throws.
    EXPECT_EQ(tipos.Localizar(U8("IsDiaLetivo"), false), feriado);
    EXPECT_EQ(tipos.Localizar(U8("Inexistente"), 1), nullptr);
    EXPECT_THROW(tipos.Localizar(U8("Codigo"), U8("não é número")), Excecao);
    EXPECT_EQ(tipos.Ultimo(), feriado);
}

// Every field of every type reaches the copy, also when the source only
// refers to the list's own types (each copy is read before a type is freed).
TEST(ListaTiposEventos, AtribuirCopiaCadaCampoMesmoDeSiMesma)
{
    TListaTiposEventos tipos;
    for (int codigo : {1, 2, 3}) {
        auto tipo = Tipo(codigo, codigo == 2 ? "FERIADO" : "DIA LETIVO", codigo != 2, "S");
        // Multiplying by the code gives each type its own colour: 0x102030, 0x204060 and 0x306090.
        // With the print flag set on the third alone, a mix-up between types shows.
        tipo->SetCor(0x102030 * codigo);
        tipo->SetIsImprimir(codigo == 3);
        tipo->SetAcao(EnAcao::Alteracao);
        tipos.Adiciona(std::move(tipo));
    }
    std::vector<std::unique_ptr<TTipoEvento>> esperados;  // the values, kept apart
    // The values are saved in the order the view uses, third then second, and before the
    // assignment, after which the list's original types can no longer be read.
    for (int i : {2, 1}) {
        esperados.push_back(std::make_unique<TTipoEvento>());
        esperados.back()->Copia(tipos.Item(i), false);
    }
    TListaTiposEventos vista(false);
    vista.Adiciona(tipos.Item(2));
    vista.Adiciona(tipos.Item(1));

    // The list goes from three types to two in reverse order, taking its content from a view that
    // points into the list itself. The view is not read again after this.
    tipos.Atribuir(&vista);
    ASSERT_EQ(tipos.Quantidade(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(tipos.Item(i)->Igual(esperados[size_t(i)].get())) << i;
    // Assigning a list to itself must keep its content; clearing the target first would empty the
    // source as well.
    tipos.Atribuir(&tipos);
    ASSERT_EQ(tipos.Quantidade(), 2);
    EXPECT_TRUE(tipos.Item(1)->Igual(esperados[1].get()));
}

TEST(ListaTiposEventos, MarcarAlteracoesDesfazEdicoes)
{
    TListaTiposEventos antes;
    antes.Adiciona(Tipo(1, "DIA LETIVO", true));
    antes.Adiciona(Tipo(2, "FERIADO", false));
    antes.Adiciona(Tipo(3, "RECESSO", false));
    TListaTiposEventos editada;
    editada.Atribuir(&antes);
    editada.Item(1)->SetDescricao(U8("FERIADO NACIONAL"));
    // Removing the third type and then adding another puts GREVE at index 2, the place RECESSO
    // holds in the earlier list. Same position, different codes: the comparison must not pair them
    // by index.
    editada.Remover(editada.Item(2));
    editada.Adiciona(Tipo(4, "GREVE", false));

    // The actions marked are those that lead back to the earlier list. The renamed type gets its
    // old description and Alteracao, the added GREVE is marked Exclusao, and the removed RECESSO
    // is marked Inclusao in the earlier list, as it has no entry in the edited one.
    TListaTiposEventos::MarcarAlteracoes(&editada, &antes);
    EXPECT_EQ(editada.Item(0)->Acao(), EnAcao::Nenhuma);
    EXPECT_EQ(editada.Item(1)->Acao(), EnAcao::Alteracao);
    EXPECT_EQ(editada.Item(1)->Descricao(), U8("FERIADO"));
    EXPECT_EQ(editada.Item(2)->Acao(), EnAcao::Exclusao);
    EXPECT_EQ(antes.Item(2)->Acao(), EnAcao::Inclusao);
    EXPECT_EQ(antes.Item(0)->Acao(), EnAcao::Nenhuma);
}

TEST(LegendaCalendario, AdicionarECopiarPara)
{
    TLegendaCalendario legenda;  // refers to the entries' types
    TEvento feriado;
    feriado.Tipo()->SetDescricao(U8("FERIADO"));
    TEvento outroFeriado;
    outroFeriado.Tipo()->SetDescricao(U8("FERIADO"));
    TEvento sabado;
    sabado.Tipo()->SetDescricao(U8("SAB"));
    legenda.Adicionar(&feriado);
    legenda.Adicionar(&outroFeriado);
    legenda.Adicionar(&sabado);
    legenda.Adicionar(nullptr);
    // Of four calls one item remains: the second FERIADO repeats a description, SAB is not a
    // defined type, and null is ignored. The first entry with a description is the one the legend
    // refers to.
    ASSERT_EQ(legenda.Count(), 1);
    EXPECT_EQ(legenda.Item(0), feriado.Tipo());

    TListaTiposEventos copias;
    // As with Atribuir, the receiving list decides: an owning one gets new types and a referring
    // one gets the pointers the legend holds.
    legenda.CopiarPara(&copias);
    ASSERT_EQ(copias.Quantidade(), 1);
    EXPECT_NE(copias.Item(0), feriado.Tipo());
    TListaTiposEventos referencias(false);
    legenda.CopiarPara(&referencias);
    EXPECT_EQ(referencias.Item(0), feriado.Tipo());

    // Built with true, the legend holds its own copy of each type, so it does not depend on the
    // entries staying alive or unchanged.
    TLegendaCalendario propria(true);
    propria.Adicionar(&feriado);
    EXPECT_NE(propria.Item(0), feriado.Tipo());
}

}  // namespace
