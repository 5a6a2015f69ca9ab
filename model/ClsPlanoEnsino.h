#pragma once
// TPlanoEnsino: a discipline's teaching plan, in the order of their Ordem.
#include "ClsItemPlanoEnsino.h"
#include "ClsListaOrdenada.h"

class TPlanoEnsino : public TListaOrdenada<TItemPlanoEnsino> {
public:
    explicit TPlanoEnsino(bool possuiItens = true) : TListaOrdenada(possuiItens) {}
};
