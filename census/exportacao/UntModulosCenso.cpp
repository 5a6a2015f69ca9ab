#include "UntModulosCenso.h"

#include "ClsRegistroModulos.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"

namespace {
// The coordinator lives for its window: made here when missing, freed here
// once AbrirExportacao has returned (never from inside its own call).
void AbrirCensoInicial()
{
    TUsoLogica<TLGExportacaoCenso> coordenador;
    coordenador->AbrirExportacao(TLGExportacaoCenso::CensoInicial, RegistroModulos::JanelaPrincipal());
}
}  // namespace

void RegistrarModulosCenso()
{
    TLGExportacaoCenso::RegistrarLogica(EnModulos::ModuloCensoInicial);
    RegistroModulos::Registrar(EnModulos::ModuloCensoInicial, std::make_unique<THospedeSimples>(AbrirCensoInicial));
}
