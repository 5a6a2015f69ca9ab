#include "UntModulosHistoricos.h"

#include "ClsRegistroLogicas.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntServicosHistoricos.h"

void RegistrarModulosHistoricos()
{
    for (EnModulos::Valores modulo : {EnModulos::ModuloHistoricos, EnModulos::ModuloTransferencias})
        TLGHistoricos::RegistrarLogica(modulo);
    // The entry of the year that an enrolment writes.
    TLGAlunos::SetHistoricos(std::make_shared<TServicosHistoricosAlunos>());
}
