/*
 * Copies a grade value field by field, leaving the target unchanged for null.
 */
#include "ClsAproveitamento.h"

void TAproveitamento::Atribuir(const TAproveitamento* outro)
{
    if (!outro)
        return;
    SetNota(outro->Nota());
    SetCodigoConceito(outro->CodigoConceito());
    SetTipoAvaliacao(outro->TipoAvaliacao());
}
