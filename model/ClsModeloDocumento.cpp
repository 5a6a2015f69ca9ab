/*
 * Finds document models by code or by module. The module searches return new lists that only refer
 * to the models, so the source list must outlive them.
 */
#include "ClsModeloDocumento.h"

TModeloDocumento* TListaModelosDocumentos::PorCodigo(int codigo) const
{
    return Primeiro([codigo](const TModeloDocumento* m) { return m->Codigo() == codigo; });
}

std::unique_ptr<TListaModelosDocumentos> TListaModelosDocumentos::PorModulo(const QString& modulo) const
{
    return Filtrar<TListaModelosDocumentos>(
        [&modulo](const TModeloDocumento* m) { return m->Modulo() == modulo; });
}

std::unique_ptr<TListaModelosDocumentos> TListaModelosDocumentos::PorModulo(
    const TListaModelosDocumentos* lista, const QString& modulo)
{
    // An empty list instead of null lets the caller loop over the result without a test.
    if (!lista)
        return std::make_unique<TListaModelosDocumentos>(false);
    return lista->PorModulo(modulo);
}
