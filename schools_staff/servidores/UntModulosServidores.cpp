#include "UntModulosServidores.h"

#include "ClsRegistroLogicas.h"
#include "UntLGServidores.h"

void RegistrarModulosServidores()
{
    TLGServidores::RegistrarLogica(EnModulos::ModuloServidores);
}
