/*
 * Copies a registry office field by field, key included, so the copy stands for the same row.
 */
#include "ClsCartorio.h"

void TCartorio::Atribuir(const TCartorio* outro)
{
    if (!outro)
        return;
    SetCodigo(outro->Codigo());
    SetCodigoMunicipio(outro->CodigoMunicipio());
    SetCodigoUF(outro->CodigoUF());
    SetMunicipio(outro->Municipio());
    SetUF(outro->UF());
    SetNome(outro->Nome());
    SetServentia(outro->Serventia());
}
