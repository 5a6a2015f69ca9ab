#pragma once
// TListaAlunosDiario: the students of a diary, which it owns.
#include "ClsAlunoDiario.h"
#include "ClsBaseLista.h"

class TListaAlunosDiario : public TListaBase<TAlunoDiario> {
public:
    TListaAlunosDiario() = default;

    // Creates an empty student, appends it and gives it.
    TAlunoDiario* NovoAluno() { return Adiciona(std::make_unique<TAlunoDiario>()); }
    TAlunoDiario* PorId(qint64 id) const
    {
        return Primeiro([&](const TAlunoDiario* a) { return a->Id() == id; });
    }
};
