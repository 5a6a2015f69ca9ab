#pragma once
// TListaNotasAta: the grade cells of one minutes row, kept in an inner list
// that owns them. Every minutes layout reads a cell through
// ObterPorDisciplina.
#include "ClsBaseLista.h"
#include "ClsNotaAta.h"

#include <memory>

class TListaNotasAta {
public:
    TListaNotasAta() = default;
    TListaNotasAta(const TListaNotasAta&) = delete;
    TListaNotasAta& operator=(const TListaNotasAta&) = delete;

    // Appends a cell the list takes over (null ignored); gives it.
    TNotaAta* Adicionar(std::unique_ptr<TNotaAta> nota) { return m_notas.Adiciona(std::move(nota)); }
    int Count() const { return m_notas.Quantidade(); }
    // Raises EErroLista for an index outside the list.
    TNotaAta* GetItem(int indice) const { return m_notas.Item(indice); }
    void Limpar() { m_notas.Limpar(); }
    // Empties the list, then appends a copy of every cell of the source.
    void Copiar(const TListaNotasAta* origem);
    // The first cell of that minutes discipline column; null when none.
    TNotaAta* ObterPorDisciplina(int codigoDisciplinaAta) const;

    TListaBase<TNotaAta>::Iterador begin() const { return m_notas.begin(); }
    TListaBase<TNotaAta>::Iterador end() const { return m_notas.end(); }

private:
    TListaBase<TNotaAta> m_notas;
};
