#include "UntModulosAtas.h"

#include "ClsRegistroLogicas.h"
#include "UntLGAtas.h"

void RegistrarModulosAtas()
{
    RegistroLogicas::Registrar(EnModulos::ModuloAtas, {[] { TLGAtas::Criar(); },
                                                       [] { return TLGAtas::Instancia() != nullptr; },
                                                       [] { TLGAtas::Liberar(); }});
}
