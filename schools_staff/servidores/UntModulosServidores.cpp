/*
 * Makes its four registrations in one call and keeps no state: the query declaration, then the
 * host and the logic under the same module key, then the windows.
 */
#include "UntModulosServidores.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasServidores.h"
#include "UntLGServidores.h"

void RegistrarModulosServidores()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaServidores());
    RegistroModulos::Registrar(EnModulos::ModuloServidores,
                               std::make_unique<THospedeLogica<TLGServidores, &TLGServidores::ExibirConsulta>>());
    TLGServidores::RegistrarLogica(EnModulos::ModuloServidores);
    TLGServidores::InstalarJanelas();
}
