/*
 * Passes the registration call on to the installer of the windows.
 */
#include "UntModulosCancelamento.h"

#include "UntLGCancelamentoMovimento.h"

void RegistrarModulosCancelamento()
{
    InstalarCancelamentoMovimento();
}
