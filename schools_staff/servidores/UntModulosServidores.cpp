#include "UntModulosServidores.h"

#include "ClsRegistroLogicas.h"
#include "UntColunasServidores.h"
#include "UntLGServidores.h"

void RegistrarModulosServidores()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaServidores());
    TLGServidores::RegistrarLogica(EnModulos::ModuloServidores);
}
