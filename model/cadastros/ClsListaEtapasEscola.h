#pragma once
// TListaEtapasEscola: the teaching stages a school offers (TEtapaEscola, one
// per possible modality and stage, Selecionado where the school offers it);
// the school's list owns them, the filters only refer to them.
#include "ClsBaseLista.h"
#include "ClsItemVinculoEscola.h"

#include <memory>

class TListaEtapasEscola : public TListaBase<TEtapaEscola> {
public:
    explicit TListaEtapasEscola(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The selected stages of the modality; null when none.
    std::unique_ptr<TListaEtapasEscola> SelecionadasPorModalidade(int codigoModalidade) const;
    // The selected stages of the modality and stage; null when none.
    std::unique_ptr<TListaEtapasEscola> SelecionadasPorModalidadeEtapa(int codigoModalidade, int codigoEtapa) const;
};
