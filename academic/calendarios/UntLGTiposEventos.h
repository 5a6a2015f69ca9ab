#pragma once
// TLGTiposEventos: the event types the calendars' days are made of
// (TABTIPOSEVENTOS): reading, the type dialog opened to add or change one,
// saving, deleting, and the rules that keep a type consistent with the
// calendars that use it. The calendar windows use it directly; the settings
// window's list of event types goes through it too.
//
// A type added from a calendar window (its "+" and the event dialog's) is a
// registration of its own: it commits at once, in a unit of its own, and
// stays whatever that window does afterwards. A type changed from there
// joins the calendar dialog's unit of work ("CALENDARIOS"), as do the
// calendars its change recounts. The settings window's list keeps every
// change in that window's unit, kept by its OK, undone by its Cancel.
#include "ClsCalendario.h"
#include "ClsListaCodigos.h"
#include "ClsListaTiposEventos.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;
class TDataAccess;

class TLGTiposEventos {
public:
    TLGTiposEventos();
    ~TLGTiposEventos();
    TLGTiposEventos(const TLGTiposEventos&) = delete;
    TLGTiposEventos& operator=(const TLGTiposEventos&) = delete;

    // Every stored type in code order, each with pending action 0.
    std::unique_ptr<TListaTiposEventos> RecuperarTiposEventos();

    // The type dialog on a new type (no calendar); on OK the type is saved
    // and, only when the save succeeds, appended to the list. True then.
    bool IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai = nullptr);
    // The same, saved in a unit of its own (TUnidadePropria) whatever unit
    // of work is open: what the calendar windows' "+" opens.
    bool IncluirTipoEventoProprio(TListaTiposEventos& lista, QWidget* pai = nullptr);
    // The type dialog on a type of the list; on OK it is saved. A failed
    // save gives the type its former values back. True on a saved change.
    bool AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                           QWidget* pai = nullptr);

    // PROCPERSISTIRTIPOSEVENTOS in "PersistirTipoEvento" with the log line
    // of an inclusion or alteration of "Tipos de eventos". The type takes its
    // code and pending action 0. False, rolled back and silent on failure.
    bool PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo);
    // A type in use is warned of and stays; otherwise its row is deleted and
    // it leaves the list (which frees it). True when deleted.
    bool ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo);
    // Saves the types pending inclusion or alteration and deletes those
    // pending exclusion.
    void AplicarAlteracoesTiposEventos(TListaTiposEventos* lista);

    // The first broken rule raises TExceptionTipo, TExceptionSigla,
    // TExceptionDiaLetivo or TExceptionCor. The list (may be null) is the one
    // the names and abbreviations must differ from; the calendar (may be
    // null) the one being edited, judged in memory.
    void ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo, const TListaTiposEventos* lista);
    bool TipoEventoSemUso(int codigo);
    bool TipoEventoDiaLetivoValido(const TCalendario* calendario, const TTipoEvento* tipo);
    bool TipoEventoInicioValido(const TCalendario* calendario, const TTipoEvento* tipo);
    bool TipoEventoTerminoValido(const TCalendario* calendario, const TTipoEvento* tipo);

    // The calendars with stored days of the type; null when none.
    std::unique_ptr<TListaCodigos> CalendariosDoTipoEvento(int codigo);
    // The students with final results over those calendars.
    int QuantidadeAlunosComResultado(const TListaCodigos* calendarios);
    // Turning a school-day type into another kind would leave one of the
    // calendars without any school day.
    bool ZeraDiasLetivos(const TTipoEvento* editado, const TTipoEvento* anterior, const TListaCodigos* calendarios);
    bool CalendarioZeraDiasLetivos(const TTipoEvento* editado, const TTipoEvento* anterior, int codigoCalendario);

private:
    bool PeriodoValido(const TCalendario* calendario, const TTipoEvento* tipo, bool inicio);

    std::unique_ptr<TDataAccess> m_dados;
};
