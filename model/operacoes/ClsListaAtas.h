#pragma once
// TListaAtas: the minutes records of several classes printed as one
// document. It only refers to the records; it never frees them.
#include "ClsAta.h"
#include "ClsBaseLista.h"

#include <memory>

class TListaAtas : public TListaBase<TAta> {
public:
    TListaAtas() : TListaBase(false) {}

    TAta* Adicionar(TAta* ata) { return Adiciona(ata); }
    int Count() const { return Quantidade(); }
    TAta* GetItem(int indice) const { return Item(indice); }

    // The number of student rows over all records.
    int TotalAlunos() const;
    // A new list referring to, for each discipline name met first across the
    // records in order, that column; null when no record has a column.
    std::unique_ptr<TListaDisciplinaAta> UniaoDisciplinas() const;
    // Walks the rows of the records in order, counting from 0. At position n
    // copies the record that holds the row into `alvo` (TAta::Atribuir), so
    // the row is printed with the header and calendar of its own minutes,
    // and gives the row (owned by its record). Null, and `alvo` untouched,
    // for a negative n or one beyond the last row.
    TAlunoAta* AlunoPorPosicao(int n, TAta* alvo) const;
};
