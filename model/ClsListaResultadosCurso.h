#pragma once
// TListaResultadosCurso: the results of a course, owned.
#include "ClsBaseLista.h"
#include "ClsResultadoCurso.h"

class TListaResultadosCurso : public TListaBase<TResultadoCurso> {
public:
    explicit TListaResultadosCurso(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The description of the first item of that result; empty when none.
    QString DescricaoResultado(EnResultado::Valores resultado) const;
    // The first item whose description equals the text exactly.
    TResultadoCurso* PorDescricao(const QString& texto) const;
    // PorDescricao finds an item and its code differs from the given one.
    bool DescricaoEmUso(int codigoResultado, const QString& texto) const;
};
