/*
 * Picks series of a course by order or by property, without changing the list.
 */
#include "ClsListaSeries.h"

TSerie* TListaSeries::UltimaSerie() const
{
    TSerie* ultima = nullptr;
    // Orders 0, 2, 5 and 5 give the first series of order 5: 0 is skipped and the second 5 is not
    // greater.
    for (TSerie* s : *this)
        if (s->CodigoOrdem() > 0 && (!ultima || s->CodigoOrdem() > ultima->CodigoOrdem()))
            ultima = s;
    return ultima;
}

TSerie* TListaSeries::PorOrdem(int ordem) const
{
    return Primeiro([ordem](const TSerie* s) { return s->CodigoOrdem() == ordem; });
}

TSerie* TListaSeries::SerieCorrecaoFluxo() const
{
    return Primeiro([](const TSerie* s) { return s->IsCorrecaoFluxo(); });
}

bool TListaSeries::PossuiAvaliacao(EnTipoAvaliacao::Valores tipo) const
{
    return Existe([tipo](const TSerie* s) { return s->Avaliacao() == tipo; });
}
