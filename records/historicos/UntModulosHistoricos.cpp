#include "UntModulosHistoricos.h"

#include "ClsRegistroLogicas.h"
#include "UntLGHistoricos.h"

void RegistrarModulosHistoricos()
{
    for (EnModulos::Valores modulo : {EnModulos::ModuloHistoricos, EnModulos::ModuloTransferencias})
        RegistroLogicas::Registrar(modulo, {[] { TLGHistoricos::Criar(); },
                                            [] { return TLGHistoricos::Instancia() != nullptr; },
                                            [] { TLGHistoricos::Liberar(); }});
}
