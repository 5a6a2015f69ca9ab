#pragma once
// TListaProgramasPercapita: per-capita lines. A product's own list owns its
// lines; the selection of a meal calculation only refers to lines that stay
// with the list they were loaded into.
#include "ClsBaseLista.h"
#include "ClsProgramaPercapita.h"

class TListaProgramasPercapita : public TListaBase<TProgramaPercapita> {
public:
    explicit TListaProgramasPercapita(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The first line, in list order, with exactly that product (programme)
    // name whose Acoes is not [Exclusao]; null when none.
    TProgramaPercapita* PorNomeProduto(const QString& nome) const;
    TProgramaPercapita* PorNomePrograma(const QString& nome) const;

    // Replaces the lines by a copy of every line of the source (an owning
    // list) or the source's own lines (a list that only refers); the source
    // may be a filter of this list.
    void Copiar(const TListaProgramasPercapita* origem);
};
