#include "UntTiposEventosConfiguracoes.h"

#include "IntTiposEventosConfiguracoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGTiposEventos.h"

namespace {

// Each call runs on an event-type logic object of its own, as the calendar
// windows' calls do: nothing outlives the call (the dialog it opens included).
class TTiposEventosConfiguracoes : public ITiposEventosConfiguracoes {
public:
    std::unique_ptr<TListaTiposEventos> RecuperarTiposEventos() override
    {
        return TLGTiposEventos().RecuperarTiposEventos();
    }
    bool IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai) override
    {
        return TLGTiposEventos().IncluirTipoEvento(lista, pai);
    }
    bool AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                           QWidget* pai) override
    {
        return TLGTiposEventos().AlterarTipoEvento(calendario, lista, tipo, pai);
    }
    bool PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo) override
    {
        return TLGTiposEventos().PersistirTipoEvento(acao, tipo);
    }
    bool ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo) override
    {
        return TLGTiposEventos().ExcluirTipoEvento(lista, tipo);
    }
    void AplicarAlteracoesTiposEventos(TListaTiposEventos* lista) override
    {
        TLGTiposEventos().AplicarAlteracoesTiposEventos(lista);
    }
    void ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo,
                           const TListaTiposEventos* lista) override
    {
        TLGTiposEventos().ValidarTipoEvento(calendario, tipo, lista);
    }
    bool TipoEventoSemUso(int codigo) override { return TLGTiposEventos().TipoEventoSemUso(codigo); }
};

}  // namespace

void InstalarTiposEventosConfiguracoes()
{
    TLGConfiguracoes::SetTiposEventos(std::make_shared<TTiposEventosConfiguracoes>());
}
