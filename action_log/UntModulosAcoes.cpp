#include "UntModulosAcoes.h"

#include "ClsRegistroModulos.h"
#include "UntLGAcoes.h"

void RegistrarModulosAcoes()
{
    RegistroModulos::Registrar(EnModulos::ModuloLogAcoes,
                               std::make_unique<THospedeLogica<TLGAcoes, &TLGAcoes::ExibirConsulta>>());
}
