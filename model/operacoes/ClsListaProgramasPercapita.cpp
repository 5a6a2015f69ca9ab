/*
 * Finds entries by product or programme name, passing over those marked for deletion, and copies
 * whole lists.
 */
#include "ClsListaProgramasPercapita.h"

namespace {
// The lookups compare whole sets, so an entry is passed over only when deletion is its sole
// action.
const EnAcoes Exclusao{EnAcao::Exclusao};
}

TProgramaPercapita* TListaProgramasPercapita::PorNomeProduto(const QString& nome) const
{
    return Primeiro([&](const TProgramaPercapita* p) { return p->NomeProduto() == nome && p->Acoes() != Exclusao; });
}

TProgramaPercapita* TListaProgramasPercapita::PorNomePrograma(const QString& nome) const
{
    return Primeiro([&](const TProgramaPercapita* p) { return p->NomePrograma() == nome && p->Acoes() != Exclusao; });
}

void TListaProgramasPercapita::Copiar(const TListaProgramasPercapita* origem)
{
    CopiarDe(origem);
}
