/*
 * Keeps a calendar as a list of day entries with data derived from them: the count of school days,
 * the distinct descriptions and the legend. Events enter through AdicionarEvento or
 * AdicionarReferencia, and a date interval is spread over single days. Recalcular settles pending
 * intervals, sorts the days, rebuilds the derived data and fills the missing days. The period
 * tests walk the list in its order, so they rely on that sort. Filters are calendars that refer to
 * the same day objects and are held here until replaced or discarded.
 */
#include "ClsCalendario.h"

#include <QHash>

#include <cmath>

TCalendario::TCalendario()
    : m_tipoInicio(std::make_unique<TTipoEvento>()),
      m_tipoTermino(std::make_unique<TTipoEvento>()),
      m_tipoConselho(std::make_unique<TTipoEvento>()),
      m_legenda(std::make_unique<TLegendaCalendario>(false))
{
}

TCalendario::~TCalendario() = default;

// --- grading figures

int TCalendario::CalcularMinimoAprovacao(int peso, int percentual)
{
    // Widened to 64 bits before multiplying, so the product of two ints cannot overflow, then
    // truncated: a weight of 10 at 65 percent gives 650 / 100 = 6.
    return int((qint64(peso) * percentual) / 100);
}

void TCalendario::SetPeso(int peso)
{
    m_peso = peso;
    // Both setters recompute the minimum, so it is right whichever of the two figures is set last.
    m_minimoAprovacao = CalcularMinimoAprovacao(m_peso, m_percentualAprovacao);
}

void TCalendario::SetPercentualAprovacao(int percentual)
{
    m_percentualAprovacao = percentual;
    m_minimoAprovacao = CalcularMinimoAprovacao(m_peso, m_percentualAprovacao);
}

void TCalendario::SetMesAnoInicio(int ano, int mes)
{
    m_mesAnoInicio = TData(ano, mes, 1);
}

void TCalendario::SetMesAnoTermino(int ano, int mes)
{
    // With the start held as day 1, the pair covers whole months: February to March 2024 runs from
    // 01/02 to 31/03.
    m_mesAnoTermino = TData::UltimoDiaDoMes(ano, mes);
}

// --- period types

namespace {
void CopiarOuLimpar(TTipoEvento& destino, const TTipoEvento* tipo)
{
    // The calendar's own type object stays in place whether it is filled or cleared, so the period
    // tests can use it without a null check.
    if (tipo)
        destino.Copia(tipo, false);
    else
        destino.Limpar();
}
}  // namespace

void TCalendario::SetTipoEventoInicio(const TTipoEvento* tipo) { CopiarOuLimpar(*m_tipoInicio, tipo); }
void TCalendario::SetTipoEventoTermino(const TTipoEvento* tipo) { CopiarOuLimpar(*m_tipoTermino, tipo); }
void TCalendario::SetTipoEventoConselhoClasse(const TTipoEvento* tipo) { CopiarOuLimpar(*m_tipoConselho, tipo); }

// --- lookups

bool TCalendario::Seleciona(const TEvento* evento, int modo) const
{
    switch (modo) {
    case ModoDefinidos:
        return evento->IsDefinido();
    case ModoIndefinidos:
        return !evento->IsDefinido();
    case ModoTodos:
        return true;
    // An unknown mode selects nothing, so a lookup with it reports no event.
    default:
        return false;
    }
}

TEvento* TCalendario::EventoNaData(int modo, TData data) const
{
    // An entry still at serial 0 would otherwise match a search for no date.
    if (!data.Definida())
        return nullptr;
    return m_dias.Primeiro([&](const TEvento* e) { return e->Data() == data && Seleciona(e, modo); });
}

bool TCalendario::ExisteEventoNaData(int modo, TData data) const
{
    return EventoNaData(modo, data) != nullptr;
}

bool TCalendario::ExisteOutroEventoNaData(const TEvento* evento, int modo, const TEvento* exceto) const
{
    if (!evento)
        return false;
    const TEvento* achado = EventoNaData(modo, evento->Data());
    // Identity decides, not content: a different object on the same date counts as another event
    // even when its fields are equal.
    return achado && achado != evento && achado != exceto;
}

bool TCalendario::ExisteEventoNoIntervalo(const TEvento* evento, int modo, const TEvento* exceto) const
{
    if (!evento)
        return false;
    const TData inicio = evento->DataInicial();
    const TData fim = evento->DataFinal();
    // Equal bounds are treated as a single day, tested by the event's own date; this also covers
    // an event whose two bounds are both unset.
    if (inicio == fim)
        return ExisteOutroEventoNaData(evento, modo, exceto);
    return m_dias.Existe([&](const TEvento* e) {
        return e != evento && e != exceto && e->Data() >= inicio && e->Data() <= fim && Seleciona(e, modo);
    });
}

bool TCalendario::ExisteEventoEntreDatas(int modo, TData inicio, TData fim) const
{
    // Going through the single-day lookup makes two unset bounds answer false instead of matching
    // entries without a date.
    if (inicio == fim)
        return ExisteEventoNaData(modo, inicio);
    return m_dias.Existe(
        [&](const TEvento* e) { return e->Data() >= inicio && e->Data() <= fim && Seleciona(e, modo); });
}

bool TCalendario::ExisteDiaLetivoEntreDatas(TData inicio, TData fim) const
{
    if (inicio == fim) {
        const TEvento* dia = EventoNaData(ModoDefinidos, inicio);
        return dia && dia->IsDiaLetivo();
    }
    return m_dias.Existe([&](const TEvento* e) {
        return e->Data() >= inicio && e->Data() <= fim && e->IsDiaLetivo() && e->IsDefinido();
    });
}

void TCalendario::MarcarAcaoEntreDatas(EnAcao::Valores acao, int modo, TData inicio, TData fim)
{
    // Both bounds are inclusive, and a reversed range marks nothing.
    for (TEvento* e : m_dias)
        if (e->Data() >= inicio && e->Data() <= fim && Seleciona(e, modo))
            e->SetAcao(acao);
}

void TCalendario::MarcarAcaoDiasLetivosEntreDatas(EnAcao::Valores acao, TData inicio, TData fim)
{
    for (TEvento* e : m_dias)
        if (e->Data() >= inicio && e->Data() <= fim && e->IsDiaLetivo() && e->IsDefinido())
            e->SetAcao(acao);
}

// --- adding and spreading

void TCalendario::AdicionarDescricao(const QString& descricao)
{
    if (!m_descricoes.contains(descricao))
        m_descricoes << descricao;
}

// The running count follows one day changing from `antes` to `depois`.
void TCalendario::ContarNovoDia(const TEvento* antes, const TEvento* depois)
{
    // No earlier entry counts as a non-school day: a new school day gives 1 - 0 = 1, and a school
    // day replaced by another kind gives 0 - 1 = -1.
    m_totalDiasLetivos += int(depois->IsDiaLetivo()) - int(antes && antes->IsDiaLetivo());
}

// Gives the stored entry, or null for an interval, which may touch several days. On a taken date
// the content is copied into the existing entry and the object passed in is freed, so callers must
// go on with the returned pointer.
TEvento* TCalendario::AdicionarEvento(std::unique_ptr<TEvento> evento)
{
    if (!evento)
        return nullptr;
    // Checked up front because an interval or a taken date never reaches the ownership check
    // inside Adiciona.
    if (!m_dias.PossuiItens())
        throw EErroLista(QStringLiteral("Calendário sem posse dos dias recebeu um evento a possuir."));
    if (evento->IsIntervaloDatas()) {
        AplicarIntervalo(evento.get());
        return nullptr;
    }
    // ModoTodos makes an undefined filler day count as taken, so the event fills it instead of
    // adding a second entry for the date. An event without a date finds nothing and is appended.
    TEvento* dia = EventoNaData(ModoTodos, evento->Data());
    if (!dia) {
        ContarNovoDia(nullptr, evento.get());
        dia = m_dias.Adiciona(std::move(evento));
    } else {
        // Must come before Atribuir, which overwrites the day's old state.
        m_totalDiasLetivos += int(evento->IsDiaLetivo()) - int(dia->IsDiaLetivo());
        // Atribuir takes over the key as well, so the day's own is saved and put back: a day with
        // key 7 keeps 7 whatever key the event carries.
        const int codigo = dia->Codigo();
        dia->Atribuir(evento.get());
        dia->SetCodigo(codigo);
    }
    AdicionarDescricao(dia->Descricao());
    return dia;
}

// For a single day on a taken date the reference is swapped rather than the content copied, since
// the old entry belongs to another owner. The new one takes the same position, and adding an entry
// already listed changes neither the list nor the count.
TEvento* TCalendario::AdicionarReferencia(TEvento* evento)
{
    if (!evento)
        return nullptr;
    if (m_dias.PossuiItens())
        throw EErroLista(QStringLiteral("Calendário com posse dos dias recebeu um evento sem dono."));
    if (evento->IsIntervaloDatas()) {
        AplicarIntervalo(evento);
        return nullptr;
    }
    TEvento* dia = EventoNaData(ModoTodos, evento->Data());
    if (!dia) {
        ContarNovoDia(nullptr, evento);
        m_dias.Adiciona(evento);
    } else if (dia != evento) {
        ContarNovoDia(dia, evento);
        m_dias.SubstituirReferencia(m_dias.IndiceDe(dia), evento);
    }
    AdicionarDescricao(evento->Descricao());
    return evento;
}

// A day of the interval without an entry: a calendar that owns its days and
// covers that day gets a new entry for it; otherwise the day is skipped.
TEvento* TCalendario::CriarDiaAusente(TData data)
{
    if (!m_dias.PossuiItens() || !m_mesAnoInicio.Definida() || !m_mesAnoTermino.Definida() ||
        data < m_mesAnoInicio || data > m_mesAnoTermino)
        return nullptr;
    // Appended at the end, so the list may be out of date order until the next sort.
    auto dia = std::make_unique<TEvento>();
    dia->SetData(data);
    return m_dias.Adiciona(std::move(dia));
}

// Every day D of the interval, in order: on a weekend, an interval of a
// school-day type only clears the day's interval flag (weekends are not
// school days by default). Otherwise the day keeps its key and takes the
// interval's content as a single day dated D; a school day that the interval
// turns into another kind of day is marked FoiDiaLetivo. The running count
// follows each day's change exactly; Recalcular counts again anyway.
void TCalendario::AplicarIntervalo(const TEvento* evento)
{
    if (!evento)
        return;
    // The event may itself be one of the days rewritten below, as when Recalcular passes an entry
    // of m_dias; the copy keeps the bounds and content steady through the loop.
    auto copia = std::make_unique<TEvento>();
    copia->Atribuir(evento);
    const TData inicio = copia->DataInicial();
    const TData fim = copia->DataFinal();
    const bool letivo = copia->IsDiaLetivo();

    // An interval without a start, or with its end before it, touches no day, yet its description
    // is still recorded below.
    if (inicio.Definida() && inicio <= fim) {
        for (TData d = inicio; d <= fim; d = d.SomarDias(1)) {
            TEvento* dia = EventoNaData(ModoTodos, d);
            if (!dia)
                dia = CriarDiaAusente(d);
            if (!dia)
                continue;
            // A school-day interval from Friday to Monday rewrites Friday and Monday and leaves
            // the content of Saturday and Sunday; an interval of another kind rewrites all four.
            if (d.FimDeSemana() && letivo) {
                dia->SetIsIntervaloDatas(false);
                continue;
            }
            // Read before Atribuir replaces the day, because the count below needs the old state.
            const bool eraLetivo = dia->IsDiaLetivo();
            if (eraLetivo && !letivo)
                dia->Tipo()->SetFoiDiaLetivo(true);
            const int codigo = dia->Codigo();
            dia->Atribuir(copia.get());
            dia->SetCodigo(codigo);
            // Atribuir brought the interval's flag, bounds and date along. A flag left set would
            // make Recalcular spread this day again, and without its own date the day could no
            // longer be found by d.
            dia->SetIsIntervaloDatas(false);
            dia->SetDataInicial(TData());
            dia->SetDataFinal(TData());
            dia->SetData(d);
            m_totalDiasLetivos += int(letivo) - int(eraLetivo);
        }
    }
    AdicionarDescricao(copia->Descricao());
}

void TCalendario::Recalcular()
{
    // An interval whose carrier lies outside its own range would stay
    // pending forever: the carrier's flag is cleared once it is spread.
    while (TEvento* pendente = m_dias.Primeiro([](const TEvento* e) { return e->IsIntervaloDatas(); })) {
        // Spreading may append days to the list and invalidate its iterators, so the loop searches
        // again from the first item each time.
        AplicarIntervalo(pendente);
        pendente->SetIsIntervaloDatas(false);
    }
    // Entries of the same date keep their relative order, which decides the one EventoNaData
    // gives. Sorting first also makes the legend and the descriptions follow date order.
    m_dias.Ordenar([](const TEvento* a, const TEvento* b) { return a->Data() < b->Data(); });
    m_legenda->Limpar();
    m_descricoes.clear();
    m_totalDiasLetivos = 0;
    for (TEvento* e : m_dias) {
        if (e->IsDiaLetivo())
            ++m_totalDiasLetivos;
        m_legenda->Adicionar(e);
        AdicionarDescricao(e->Descricao());
    }
    // Comes last, so the days it creates are in neither the legend nor the descriptions built
    // above; they stand after the sorted entries until the next sort.
    PreencherDias();
}

void TCalendario::PreencherDias()
{
    // Both ranges must be set and run forward, or nothing is filled. A single month passes, since
    // 01/03 to 31/03 runs forward, and so does key 0.
    if (Codigo() < 0 || !Inicio().Definida() || !Termino().Definida() || Termino() <= Inicio() ||
        !m_mesAnoInicio.Definida() || !m_mesAnoTermino.Definida() || m_mesAnoTermino <= m_mesAnoInicio)
        return;
    // A calendar that only refers to another's days cannot make new ones.
    if (!m_dias.PossuiItens())
        return;

    // One pass builds the index, sparing a list scan for each day. The first entry of a date wins,
    // as in EventoNaData with ModoTodos.
    QHash<int, TEvento*> primeiroDoDia;
    for (TEvento* e : m_dias)
        if (!primeiroDoDia.contains(e->Data().Serial()))
            primeiroDoDia.insert(e->Data().Serial(), e);

    for (TData d = m_mesAnoInicio; d <= m_mesAnoTermino; d = d.SomarDias(1)) {
        // A date missing from the index gives null, which leads to a new entry below.
        TEvento* dia = primeiroDoDia.value(d.Serial());
        std::unique_ptr<TEvento> novo;
        if (!dia) {
            novo = std::make_unique<TEvento>();
            novo->SetData(d);
            dia = novo.get();
        }
        // Existing undefined entries are marked along with the new ones, while a defined event on
        // a Saturday keeps its own abbreviation and colour.
        if (!dia->IsDefinido()) {
            if (d.Sabado()) {
                dia->Tipo()->SetSigla(QStringLiteral("SAB"));
                dia->Tipo()->SetCor(CorFimDeSemana);
            } else if (d.Domingo()) {
                dia->Tipo()->SetSigla(QStringLiteral("DOM"));
                dia->Tipo()->SetCor(CorFimDeSemana);
            } else {
                dia->Tipo()->SetCor(CorDiaUtil);
            }
        }
        if (novo)
            m_dias.Adiciona(std::move(novo));
    }
}

// --- copying and type updates

void TCalendario::DescartarFiltros()
{
    // The filters refer to day objects of m_dias, so they must not outlive them; pointers given
    // earlier by the filter methods end here.
    m_filtroTipo.reset();
    m_filtroDescricao.reset();
}

// The ownership of the days is not copied: a calendar that owns its days receives copies, one that
// only refers to days receives pointers to the source's entries.
void TCalendario::Atribuir(const TCalendario* outro)
{
    if (!outro || outro == this)
        return;
    SetCodigo(outro->Codigo());
    SetAnoLetivo(outro->AnoLetivo());
    SetPeriodoAno(outro->PeriodoAno());
    SetInicio(outro->Inicio());
    SetTermino(outro->Termino());
    SetTitulo(outro->Titulo());
    m_mesAnoInicio = outro->m_mesAnoInicio;
    m_mesAnoTermino = outro->m_mesAnoTermino;
    // Assigned without the setters, so the minimum arrives as the source holds it and is not
    // computed again.
    m_peso = outro->m_peso;
    m_percentualAprovacao = outro->m_percentualAprovacao;
    SetPercentualFrequencia(outro->PercentualFrequencia());
    m_minimoAprovacao = outro->m_minimoAprovacao;
    SetDias(outro->Dias());
    SetCasasDecimaisNota(outro->CasasDecimaisNota());
    SetAulasDia(outro->AulasDia());
    SetDataAvaliacaoNoa(outro->DataAvaliacaoNoa());
    SetInformacoesAdicionais(outro->InformacoesAdicionais());
    SetAmparoLegal(outro->AmparoLegal());
    SetCriteriosAvaliacao(outro->CriteriosAvaliacao());
    SetObservacaoHistorico(outro->ObservacaoHistorico());
    SetCriteriosAvaliacaoBoletim(outro->CriteriosAvaliacaoBoletim());
    SetCodigoTipoEventoConselho(outro->CodigoTipoEventoConselho());
    SetCodigoTipoEventoTermino(outro->CodigoTipoEventoTermino());
    SetCodigoTipoEventoInicio(outro->CodigoTipoEventoInicio());
    SetModeloImpressao(outro->ModeloImpressao());
    SetAcao(outro->Acao());
    m_tipoInicio->Copia(outro->m_tipoInicio.get(), false);
    m_tipoTermino->Copia(outro->m_tipoTermino.get(), false);
    m_tipoConselho->Copia(outro->m_tipoConselho.get(), false);
    m_descricoes = outro->m_descricoes;
    m_totalDiasLetivos = outro->m_totalDiasLetivos;

    // The other calendar may refer to this one's days (a view over them, or
    // one of its own filters): the days are copied before the old ones are
    // freed, and the filters, which the other may be, go last.
    m_dias.CopiarDe(&outro->m_dias);
    // Rebuilt from this calendar's new entries instead of copied, because the other legend was
    // made from the other calendar's list.
    m_legenda->Limpar();
    DescartarFiltros();
    for (TEvento* dia : m_dias)
        m_legenda->Adicionar(dia);
}

void TCalendario::AplicarTipoEditado(const TTipoEvento* tipo)
{
    // Without this test a type with key 0 would overwrite the type of every day that has no key
    // either.
    if (tipo->Codigo() <= 0)
        return;
    for (TEvento* e : m_dias)
        if (e->Tipo()->Codigo() == tipo->Codigo())
            e->Tipo()->Copia(tipo, false);
    // EhDoTipo matches days to these three by description; left out after a renaming, they would
    // no longer recognise the days just updated.
    for (TTipoEvento* proprio : {m_tipoInicio.get(), m_tipoTermino.get(), m_tipoConselho.get()})
        if (proprio->Codigo() == tipo->Codigo())
            proprio->Copia(tipo, false);
}

void TCalendario::AtualizarTiposEventos(const TListaTiposEventos* tipos)
{
    if (tipos)
        for (const TTipoEvento* tipo : *tipos)
            AplicarTipoEditado(tipo);
    // Runs once after the whole list, and for a null list too, since an edited type can change the
    // school-day count and the legend.
    Recalcular();
}

void TCalendario::AtualizarTipoEvento(const TTipoEvento* tipo)
{
    if (tipo)
        AplicarTipoEditado(tipo);
    Recalcular();
}

// --- academic periods in the day sequence

// A blank period type recognises no day: a calendar without period types
// has no periods.
bool TCalendario::EhDoTipo(const TEvento* evento, const TTipoEvento* tipo) const
{
    // The key plays no part: descriptions must be equal exactly, case included, and the trim
    // serves only the blank test.
    return !tipo->Descricao().trimmed().isEmpty() && evento->Tipo()->Descricao() == tipo->Descricao();
}

// A repeated start leaves the period open and one end closes it: start, start, end gives false,
// while start, end, start gives true.
bool TCalendario::PeriodoSemTermino() const
{
    bool aberto = false;
    for (const TEvento* e : m_dias) {
        if (EhDoTipo(e, m_tipoInicio.get()))
            aberto = true;
        else if (aberto && EhDoTipo(e, m_tipoTermino.get()))
            aberto = false;
    }
    return aberto;
}

// Each end uses up the open period, so start, end, end gives true at the second end. A day that
// fits both types counts as a start.
bool TCalendario::PeriodoSemInicio() const
{
    bool aberto = false;
    for (const TEvento* e : m_dias) {
        if (EhDoTipo(e, m_tipoInicio.get())) {
            aberto = true;
        } else if (EhDoTipo(e, m_tipoTermino.get())) {
            if (!aberto)
                return true;
            aberto = false;
        }
    }
    return false;
}

// An end before the first start is passed over: end, start gives false, and start, end gives true.
bool TCalendario::ExistePeriodo() const
{
    bool iniciado = false;
    for (const TEvento* e : m_dias) {
        if (EhDoTipo(e, m_tipoInicio.get()))
            iniciado = true;
        else if (iniciado && EhDoTipo(e, m_tipoTermino.get()))
            return true;
    }
    return false;
}

// True when a school day lies before a start, between an end and the next
// start, or inside a period that is never closed.
bool TCalendario::DiasLetivosForaPeriodo() const
{
    bool suspeito = false;  // a school day not yet known to lie in a closed period
    bool aberto = false;    // inside a period
    for (const TEvento* e : m_dias) {
        const bool inicio = EhDoTipo(e, m_tipoInicio.get());
        const bool termino = EhDoTipo(e, m_tipoTermino.get());
        // A day that is itself a start or an end raises no doubt, even when it is a school day.
        if (e->IsDiaLetivo() && !inicio && !termino && !suspeito)
            suspeito = true;
        // The doubt was raised before this start and no end has cleared it. Start, school day,
        // start is therefore true as well, the first period never having been closed.
        if (suspeito && inicio)
            return true;
        if (suspeito && !aberto && termino)
            return true;
        if (inicio) {
            aberto = true;
        } else if (aberto && termino) {
            // Closing the period clears the doubt: start, school day, end gives false. A school
            // day after it raises the doubt again, and if no period follows, the final return
            // reports it.
            aberto = false;
            suspeito = false;
        }
    }
    return suspeito;
}

bool TCalendario::TipoDiaLetivoNoAnoLetivo(const TTipoEvento* tipo) const
{
    // True means no objection, so a null type, one without a key or one that is not a school day
    // passes unchecked.
    if (!tipo || tipo->Codigo() <= 0 || !tipo->IsDiaLetivo())
        return true;
    return !m_dias.Existe([&](const TEvento* e) {
        // Compares addresses: the day whose own type object was passed in is left out of the
        // search. The first and last days of the range count as inside.
        return e->Tipo() != tipo && e->Tipo()->Codigo() == tipo->Codigo() && e->IsDefinido() &&
               (e->Data() < Inicio() || e->Data() > Termino());
    });
}

// --- filters

TCalendario* TCalendario::FiltrarPorTipo(const TTipoEvento* tipo)
{
    // The result belongs to this calendar and lasts until the next call of this method or
    // DescartarFiltros. A null type gives an empty filter.
    auto filtro = std::make_unique<TCalendario>();
    // Must come before the loop, because AdicionarReferencia refuses a calendar that owns its
    // days. That method also keeps one entry for a defined date, so of two matches on the same day
    // the later stays.
    filtro->SetOwnsDias(false);
    if (tipo)
        for (TEvento* e : m_dias)
            if (e->Tipo()->Descricao() == tipo->Descricao())
                filtro->AdicionarReferencia(e);
    m_filtroTipo = std::move(filtro);
    return m_filtroTipo.get();
}

TCalendario* TCalendario::FiltrarPorDescricao(const QString& descricao)
{
    auto filtro = std::make_unique<TCalendario>();
    filtro->SetOwnsDias(false);
    for (TEvento* e : m_dias)
        if (e->Descricao() == descricao)
            filtro->AdicionarReferencia(e);
    // Held apart from the type filter, so making one leaves the other usable.
    m_filtroDescricao = std::move(filtro);
    return m_filtroDescricao.get();
}

// --- other tests

bool TCalendario::MesmoAno() const
{
    // Two unset months compare as 0 and 0, so a calendar without months answers true.
    return m_mesAnoInicio.Ano() == m_mesAnoTermino.Ano();
}

// Whole months between the first moment of MesAnoInicio and the last moment
// of MesAnoTermino, counted as the platform counts them: the span in days
// over 30.4375, truncated.
bool TCalendario::MaisDeDoisMeses() const
{
    // The added day counts the last month's final day in full, less a hair. July to September is
    // 92 days, or 3.02 months, giving true; January to March of a leap year is 91 days, or 2.99,
    // giving false.
    const double dias = std::abs(double(m_mesAnoInicio.DiasAte(m_mesAnoTermino)) + 1.0 - 1e-9);
    return int(dias / 30.4375) > 2;
}

bool TCalendario::FimDeSemana(TData data)
{
    return data.FimDeSemana();
}

bool TCalendario::DiferenteDe(const TCalendario* outro) const
{
    if (!outro)
        return false;
    // The minimum needs no comparison of its own, since the setters derive it from the weight and
    // the approval percentage compared here.
    return Dias() != outro->Dias() || m_peso != outro->m_peso ||
           m_percentualAprovacao != outro->m_percentualAprovacao ||
           PercentualFrequencia() != outro->PercentualFrequencia();
}
