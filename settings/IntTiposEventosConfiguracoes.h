#pragma once
// What the settings need of the calendars' event types: the settings window's
// list page shows them and hands every change over. The settings come before
// the calendars in the order of the modules, so the calendar module installs
// the real one when it registers itself (TLGConfiguracoes::SetTiposEventos);
// without one the page lists nothing and changes nothing.
#include "ClsListaTiposEventos.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;
class TCalendario;
class TTipoEvento;

class ITiposEventosConfiguracoes {
public:
    virtual ~ITiposEventosConfiguracoes() = default;
    // Every stored type in code order, none pending.
    virtual std::unique_ptr<TListaTiposEventos> RecuperarTiposEventos() = 0;
    // The event-type dialog on a new type; on OK it is saved and, only when
    // the save succeeds, appended to the list. True then.
    virtual bool IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai) = 0;
    // The dialog on a type of the list; on OK it is saved. True on a saved
    // change.
    virtual bool AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                                   QWidget* pai) = 0;
    virtual bool PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo) = 0;
    // Deletes the type's row; a type in use is warned of and stays.
    virtual bool ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo) = 0;
    // Saves the types pending inclusion or alteration, deletes those pending
    // exclusion.
    virtual void AplicarAlteracoesTiposEventos(TListaTiposEventos* lista) = 0;
    // Raises the first rule the type breaks.
    virtual void ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo,
                                   const TListaTiposEventos* lista) = 0;
    virtual bool TipoEventoSemUso(int codigo) = 0;
};
