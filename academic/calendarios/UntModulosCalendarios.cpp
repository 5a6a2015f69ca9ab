#include "UntModulosCalendarios.h"

#include "ClsRegistroModulos.h"
#include "UntColunasCalendarios.h"
#include "UntLGCalendarios.h"
#include "UntTiposEventosConfiguracoes.h"

void RegistrarModulosCalendarios()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaCalendarios());
    RegistroModulos::Registrar(EnModulos::ModuloCalendarios, std::make_unique<THospedeLogica<TLGCalendarios>>());
    // The settings window's page of event types.
    InstalarTiposEventosConfiguracoes();
}
