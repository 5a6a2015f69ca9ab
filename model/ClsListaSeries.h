#pragma once
// TListaSeries: the series of a course, owned.
#include "ClsBaseLista.h"
#include "ClsSerie.h"

class TListaSeries : public TListaBase<TSerie> {
public:
    explicit TListaSeries(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The series of the highest order above 0, the first on ties; null when
    // no order is above 0.
    TSerie* UltimaSerie() const;
    TSerie* PorOrdem(int ordem) const;
    // The first flow-correction series.
    TSerie* SerieCorrecaoFluxo() const;
    bool PossuiAvaliacao(EnTipoAvaliacao::Valores tipo) const;
};
