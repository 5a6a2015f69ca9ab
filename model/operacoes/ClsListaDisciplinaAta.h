#pragma once
// TListaDisciplinaAta: the discipline columns of a minutes record, which it
// owns; the union of several records' columns (TListaAtas) only refers to
// them.
#include "ClsBaseLista.h"
#include "ClsDisciplinaAta.h"

#include <memory>

class TListaDisciplinaAta : public TListaBase<TDisciplinaAta> {
public:
    explicit TListaDisciplinaAta(bool possuiItens = true) : TListaBase(possuiItens) {}

    TDisciplinaAta* Adicionar(std::unique_ptr<TDisciplinaAta> coluna) { return Adiciona(std::move(coluna)); }
    int Count() const { return Quantidade(); }
    TDisciplinaAta* GetItem(int indice) const { return Item(indice); }

    // Replaces the columns by a copy of every column of the source (a list
    // that only refers takes the source's own columns); the source may be a
    // filter of this list.
    void Copiar(const TListaDisciplinaAta* origem);
    // The first column with exactly that name (letter case counts).
    TDisciplinaAta* PorNome(const QString& nome) const;
    // The workloads added as hours and minutes, from "0": whole hours when no
    // workload has a colon, else "h:mm". Raises EErroConversao for a
    // workload that is not a duration.
    QString TotalCargaHoraria() const;
    // Some column's Acoes is exactly [Alteracao].
    bool PossuiAlterada() const;
};
