#pragma once
// TListaSubDisciplinas: a discipline's items, in the order of their Ordem.
#include "ClsListaOrdenada.h"
#include "ClsSubDisciplina.h"

class TListaSubDisciplinas : public TListaOrdenada<TSubDisciplina> {
public:
    explicit TListaSubDisciplinas(bool possuiItens = true) : TListaOrdenada(possuiItens) {}

    TSubDisciplina* PorNome(const QString& nome) const
    {
        return Primeiro([&nome](const TSubDisciplina* s) { return s->Nome() == nome; });
    }
};
