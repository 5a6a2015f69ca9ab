#include "UntModulosCenso.h"

#include "ClsRegistroModulos.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"

namespace {
// The coordinator lives for its window: made here when missing, freed here
// once AbrirExportacao has returned (never from inside its own call).
void AbrirExportacao(int tipo)
{
    TUsoLogica<TLGExportacaoCenso> coordenador;
    coordenador->AbrirExportacao(tipo, RegistroModulos::JanelaPrincipal());
}
}  // namespace

void RegistrarModulosCenso()
{
    TLGExportacaoCenso::RegistrarLogica(EnModulos::ModuloCensoInicial);
    RegistroModulos::Registrar(EnModulos::ModuloCensoInicial, std::make_unique<THospedeSimples>([] {
                                   AbrirExportacao(TLGExportacaoCenso::CensoInicial);
                               }));
    RegistroModulos::Registrar(EnModulos::ModuloCensoFinal, std::make_unique<THospedeSimples>([] {
                                   AbrirExportacao(TLGExportacaoCenso::CensoFinal);
                               }));
}
