/*
 * Ties the action log to the program by registering its grid declaration and the host that opens
 * its window.
 */
#include "UntModulosAcoes.h"

#include "ClsRegistroModulos.h"
#include "UntColunasAcoes.h"
#include "UntLGAcoes.h"

void RegistrarModulosAcoes()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaAcoes());
    RegistroModulos::Registrar(EnModulos::ModuloLogAcoes,
                               std::make_unique<THospedeLogica<TLGAcoes, &TLGAcoes::ExibirConsulta>>());
}
