#include "UntModulosAtas.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasAtas.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntNotasTransferido.h"
#include "UntServicosAtas.h"

void RegistrarModulosAtas()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaAtas());
    RegistroModulos::Registrar(EnModulos::ModuloAtas, std::make_unique<THospedeLogica<TLGAtas>>());
    TLGAtas::RegistrarLogica(EnModulos::ModuloAtas);
    InstalarJanelasAtas();
    // The student's row in the minutes, which an enrolment after a transfer
    // removes, and the minutes a class deletion takes along.
    TLGAlunos::SetAtas(std::make_shared<TServicosAtasAlunos>());
    InstalarServicosAtasTurmas();
    // The grades carried and the results recalculated when a transferred
    // student is enrolled again within the network.
    InstalarNotasTransferido();
}
