#pragma once
// The lists of the three kinds of class. Each owns its classes (a school
// holds one of each); PorTipoMediacao gives a new list that only refers to
// them.
#include "ClsBaseLista.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"

#include <memory>

template <class T, class L>
class TListaTurmasBase : public TListaBase<T> {
public:
    explicit TListaTurmasBase(bool possuiItens = true) : TListaBase<T>(possuiItens) {}

    T* PorCodigo(int codigo) const
    {
        return this->Primeiro([codigo](const T* t) { return t->Codigo() == codigo; });
    }
    // A new list (never null, possibly empty) of the classes of the mediation.
    std::unique_ptr<L> PorTipoMediacao(EnTipoMediacao::Valores mediacao) const
    {
        return this->template Filtrar<L>([mediacao](const T* t) { return t->TipoMediacao() == mediacao; });
    }
    bool PossuiTipoMediacao(EnTipoMediacao::Valores mediacao) const
    {
        return this->Existe([mediacao](const T* t) { return t->TipoMediacao() == mediacao; });
    }
};

class TListaTurmas : public TListaTurmasBase<TTurmaRegular, TListaTurmas> {
public:
    using TListaTurmasBase::TListaTurmasBase;
};

class TListaTurmasAEE : public TListaTurmasBase<TTurmaAEE, TListaTurmasAEE> {
public:
    using TListaTurmasBase::TListaTurmasBase;
};

class TListaTurmasComp : public TListaTurmasBase<TTurmaComplementar, TListaTurmasComp> {
public:
    using TListaTurmasBase::TListaTurmasBase;
};
