#include "UntModulosServidores.h"

#include "ClsRegistroLogicas.h"
#include "UntLGServidores.h"

void RegistrarModulosServidores()
{
    RegistroLogicas::Registrar(EnModulos::ModuloServidores, {[] { TLGServidores::Criar(); },
                                                             [] { return TLGServidores::Instancia() != nullptr; },
                                                             [] { TLGServidores::Liberar(); }});
}
