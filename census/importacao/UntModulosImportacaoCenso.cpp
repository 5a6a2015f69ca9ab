#include "UntModulosImportacaoCenso.h"

#include "ClsRegistroModulos.h"
#include "UntLGImportacaoCenso.h"

void RegistrarModulosImportacaoCenso()
{
    TLGImportacaoCenso::RegistrarLogica(EnModulos::ModuloImportacaoCenso);
    // The logic object stays after its window closes, until another module
    // is opened.
    RegistroModulos::Registrar(
        EnModulos::ModuloImportacaoCenso,
        std::make_unique<THospedeSimples>(
            [] { TLGImportacaoCenso::Criar()->Executar(RegistroModulos::JanelaPrincipal()); },
            [](EnModulos::Valores) { TLGImportacaoCenso::Liberar(); }));
}
