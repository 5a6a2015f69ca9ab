#include "UntModulosServidores.h"

#include "ClsRegistroLogicas.h"
#include "UntColunasServidores.h"
#include "UntLGServidores.h"

void RegistrarModulosServidores()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaServidores());
    RegistroLogicas::Registrar(EnModulos::ModuloServidores, {[] { TLGServidores::Criar(); },
                                                             [] { return TLGServidores::Instancia() != nullptr; },
                                                             [] { TLGServidores::Liberar(); }});
}
