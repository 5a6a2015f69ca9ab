#include "UntModulosHistoricos.h"

#include "ClsRegistroLogicas.h"
#include "UntColunasHistoricos.h"
#include "UntColunasTransferencias.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntServicosHistoricos.h"

void RegistrarModulosHistoricos()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaHistoricos());
    RegistroConsultas::Registrar(DeclaracaoConsultaTransferencias());
    for (EnModulos::Valores modulo : {EnModulos::ModuloHistoricos, EnModulos::ModuloTransferencias})
        TLGHistoricos::RegistrarLogica(modulo);
    // The entry of the year that an enrolment writes.
    TLGAlunos::SetHistoricos(std::make_shared<TServicosHistoricosAlunos>());
}
