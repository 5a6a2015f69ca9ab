#pragma once
// TCargo: a post of the establishment (from PROCRECUPERARCARGOS), with its
// census category. TListaCargos owns its posts.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumCargoCenso.h"

#include <QString>

class TCargo : public TEntidade {
    VELKOR_CAMPO(int, Codigo)        // OUTCODIGOCARGO; 0 until saved
    VELKOR_CAMPO(QString, Cargo)     // OUTCARGO
    VELKOR_CAMPO(bool, Predefinido)  // a built-in post (OUTPREDEFINIDO "SIM")
    VELKOR_CAMPO(EnCargoCenso::Valores, CargoCenso)
};

class TListaCargos : public TListaBase<TCargo> {
public:
    explicit TListaCargos(bool possuiItens = true) : TListaBase(possuiItens) {}

    TCargo* PorCodigo(int codigo) const
    {
        return Primeiro([codigo](const TCargo* c) { return c->Codigo() == codigo; });
    }
};
