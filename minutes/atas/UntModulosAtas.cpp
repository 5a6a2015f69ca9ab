#include "UntModulosAtas.h"

#include "ClsRegistroLogicas.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntServicosAtas.h"

void RegistrarModulosAtas()
{
    RegistroLogicas::Registrar(EnModulos::ModuloAtas, {[] { TLGAtas::Criar(); },
                                                       [] { return TLGAtas::Instancia() != nullptr; },
                                                       [] { TLGAtas::Liberar(); }});
    // The student's row in the minutes, which an enrolment after a transfer
    // removes, and the minutes a class deletion takes along.
    TLGAlunos::SetAtas(std::make_shared<TServicosAtasAlunos>());
    InstalarServicosAtasTurmas();
}
