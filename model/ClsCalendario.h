#pragma once
// TCalendario: a school calendar. It holds one day entry (TEvento) for every
// day of the months it covers, each with its event type; a day counts as a
// school day exactly when its type says so. It knows its school year (Inicio
// to Termino, inside the covered months MesAnoInicio to MesAnoTermino), the
// three event types that start and end an academic period and mark a class
// council, the grading figures of the year and a legend of the types in use.
//
// Ownership: the calendar owns its day entries (unless made with
// SetOwnsDias(false) to refer to another calendar's), its three period
// types, its legend (which refers to the day entries' types), its
// description list and the working calendars its filters return.
//
// Search modes of the day lookups: 0 defined entries only, 1 undefined
// entries only, 2 any entry; any other mode selects none.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsEvento.h"
#include "ClsListaTiposEventos.h"
#include "EnumAcao.h"
#include "EnumTipoPeriodoAno.h"

#include <QStringList>
#include <memory>

class TCalendario : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOCALENDARIO; 0 for a new calendar
    VELKOR_CAMPO(QString, AnoLetivo)  // four digits
    VELKOR_CAMPO(EnTipoPeriodoAno::Valores, PeriodoAno)
    VELKOR_CAMPO(TData, Inicio)   // first day of the school year
    VELKOR_CAMPO(TData, Termino)  // last day of the school year
    VELKOR_CAMPO(QString, Titulo)
    VELKOR_CAMPO(int, PercentualFrequencia)
    VELKOR_CAMPO(int, Dias)  // school days entered by the user
    VELKOR_CAMPO(int, CasasDecimaisNota)  // 0 to 3
    VELKOR_CAMPO(double, AulasDia)
    VELKOR_CAMPO(TData, DataAvaliacaoNoa)
    VELKOR_CAMPO(QString, InformacoesAdicionais)
    VELKOR_CAMPO(QString, AmparoLegal)
    VELKOR_CAMPO(QString, CriteriosAvaliacao)
    VELKOR_CAMPO(QString, ObservacaoHistorico)
    VELKOR_CAMPO(QString, CriteriosAvaliacaoBoletim)
    // The three period types' codes as read, used once to pick the types.
    VELKOR_CAMPO(int, CodigoTipoEventoConselho)
    VELKOR_CAMPO(int, CodigoTipoEventoTermino)
    VELKOR_CAMPO(int, CodigoTipoEventoInicio)
    VELKOR_CAMPO(quint8, ModeloImpressao)  // 1 portrait, 2 landscape, 0 none
    VELKOR_CAMPO(EnAcao::Valores, Acao)    // the mode of the dialog that last gathered it
public:
    static constexpr int ModoDefinidos = 0;
    static constexpr int ModoIndefinidos = 1;
    static constexpr int ModoTodos = 2;
    static constexpr int CorFimDeSemana = 0xDDDDDD;
    static constexpr int CorDiaUtil = 0xFFFFFF;

    TCalendario();
    ~TCalendario() override;

    // --- grading figures
    int Peso() const { return m_peso; }
    int PercentualAprovacao() const { return m_percentualAprovacao; }
    // Both setters recompute MinimoAprovacao.
    void SetPeso(int peso);
    void SetPercentualAprovacao(int percentual);
    double MinimoAprovacao() const { return m_minimoAprovacao; }
    void SetMinimoAprovacao(double minimo) { m_minimoAprovacao = minimo; }
    // The integer part of peso / 100 x percentual, in integers: 70 and 90
    // give 63 (floating point would give 62.999... and then 62).
    static int CalcularMinimoAprovacao(int peso, int percentual);

    // --- covered months
    TData MesAnoInicio() const { return m_mesAnoInicio; }
    TData MesAnoTermino() const { return m_mesAnoTermino; }
    void SetMesAnoInicio(TData data) { m_mesAnoInicio = data; }
    void SetMesAnoTermino(TData data) { m_mesAnoTermino = data; }
    // From a month: its first day / its last day.
    void SetMesAnoInicio(int ano, int mes);
    void SetMesAnoTermino(int ano, int mes);

    // --- period types: copies owned by the calendar; null empties them
    TTipoEvento* TipoEventoInicio() const { return m_tipoInicio.get(); }
    TTipoEvento* TipoEventoTermino() const { return m_tipoTermino.get(); }
    TTipoEvento* TipoEventoConselhoClasse() const { return m_tipoConselho.get(); }
    void SetTipoEventoInicio(const TTipoEvento* tipo);
    void SetTipoEventoTermino(const TTipoEvento* tipo);
    void SetTipoEventoConselhoClasse(const TTipoEvento* tipo);

    // --- days
    int CountDias() const { return m_dias.Quantidade(); }
    TEvento* GetDia(int indice) const { return m_dias.Item(indice); }
    const TListaBase<TEvento>& ListaDias() const { return m_dias; }
    bool OwnsDias() const { return m_dias.PossuiItens(); }
    // Only while the calendar has no day.
    void SetOwnsDias(bool possui) { m_dias.SetPossuiItens(possui); }
    int TotalDiasLetivos() const { return m_totalDiasLetivos; }
    QStringList Descricoes() const { return m_descricoes; }
    TLegendaCalendario* Legenda() const { return m_legenda.get(); }

    // The first entry dated that day that the mode selects; null for a
    // date not after day 0.
    TEvento* EventoNaData(int modo, TData data) const;
    bool ExisteEventoNaData(int modo, TData data) const;
    // An entry other than `evento` (and than `exceto`, the entry that an
    // edited copy stands for) on its day, or in its interval.
    bool ExisteOutroEventoNaData(const TEvento* evento, int modo, const TEvento* exceto = nullptr) const;
    bool ExisteEventoNoIntervalo(const TEvento* evento, int modo, const TEvento* exceto = nullptr) const;
    bool ExisteEventoEntreDatas(int modo, TData inicio, TData fim) const;
    bool ExisteDiaLetivoEntreDatas(TData inicio, TData fim) const;
    void MarcarAcaoEntreDatas(EnAcao::Valores acao, int modo, TData inicio, TData fim);
    void MarcarAcaoDiasLetivosEntreDatas(EnAcao::Valores acao, TData inicio, TData fim);

    // Takes the event over (a calendar that owns its days only). An interval
    // is spread over its days (AplicarIntervalo) and null is given back.
    // Otherwise a day without an entry gets the event itself; a day with one
    // keeps its entry and key, which takes the event's content while the
    // event is freed: a date never has two entries. Gives the entry that now
    // stands for the event.
    TEvento* AdicionarEvento(std::unique_ptr<TEvento> evento);
    // The same for a calendar that only refers to days: a taken date has its
    // reference replaced, and nothing is copied or freed.
    TEvento* AdicionarReferencia(TEvento* evento);
    // Spreads an interval event over DataInicial..DataFinal (see the .cpp).
    void AplicarIntervalo(const TEvento* evento);
    // Spreads pending intervals, sorts the days, recounts the school days,
    // rebuilds the legend and the descriptions and fills the missing days.
    void Recalcular();
    // Gives every day of the covered months an entry and paints the
    // undefined ones (weekends grey with "SAB"/"DOM", other days white).
    void PreencherDias();

    // An exact copy of the other calendar: every field, the period types, the
    // descriptions and the days (copies when this calendar owns its days,
    // the other's entries otherwise), the school-day count included.
    void Atribuir(const TCalendario* outro);
    // After event types were edited: entries and period types of each
    // type's code take its new values; then Recalcular.
    void AtualizarTiposEventos(const TListaTiposEventos* tipos);
    void AtualizarTipoEvento(const TTipoEvento* tipo);

    bool PeriodoSemTermino() const;
    bool PeriodoSemInicio() const;
    bool ExistePeriodo() const;
    bool DiasLetivosForaPeriodo() const;
    bool TipoDiaLetivoNoAnoLetivo(const TTipoEvento* tipo) const;

    // A working calendar, owned by this one until the next filter of the
    // same kind, that refers to the matching days.
    TCalendario* FiltrarPorTipo(const TTipoEvento* tipo);
    TCalendario* FiltrarPorDescricao(const QString& descricao);

    bool MesmoAno() const;
    bool MaisDeDoisMeses() const;
    static bool FimDeSemana(TData data);
    bool DiferenteDe(const TCalendario* outro) const;

private:
    bool Seleciona(const TEvento* evento, int modo) const;
    bool EhDoTipo(const TEvento* evento, const TTipoEvento* tipo) const;
    TEvento* CriarDiaAusente(TData data);
    void AdicionarDescricao(const QString& descricao);
    void ContarNovoDia(const TEvento* antes, const TEvento* depois);
    void DescartarFiltros();
    void AplicarTipoEditado(const TTipoEvento* tipo);

    int m_peso = 0;
    int m_percentualAprovacao = 0;
    double m_minimoAprovacao = 0;
    TData m_mesAnoInicio;
    TData m_mesAnoTermino;
    int m_totalDiasLetivos = 0;
    TListaBase<TEvento> m_dias;
    std::unique_ptr<TTipoEvento> m_tipoInicio;
    std::unique_ptr<TTipoEvento> m_tipoTermino;
    std::unique_ptr<TTipoEvento> m_tipoConselho;
    QStringList m_descricoes;
    std::unique_ptr<TLegendaCalendario> m_legenda;
    std::unique_ptr<TCalendario> m_filtroTipo;
    std::unique_ptr<TCalendario> m_filtroDescricao;
};
