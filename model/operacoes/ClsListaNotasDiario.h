#pragma once
// TListaNotasDiario: the results read for one diary, period and discipline;
// the diary-file reader makes one per request and its caller owns it.
#include "ClsBaseLista.h"
#include "ClsNotaDiario.h"

class TListaNotasDiario : public TListaBase<TNotaDiario> {
public:
    TListaNotasDiario() = default;

    // Creates an empty result, appends it and gives it.
    TNotaDiario* NovaNota() { return Adiciona(std::make_unique<TNotaDiario>()); }
    // The first result whose student has that code; null when none, or for
    // a null or empty list (so a caller may pass what the reader gave).
    static TNotaDiario* PorAluno(const TListaNotasDiario* lista, qint64 codigoAluno);
    TNotaDiario* PorAluno(qint64 codigoAluno) const { return PorAluno(this, codigoAluno); }
};
