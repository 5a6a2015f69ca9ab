/*
 * Copies grade cells from one minutes row to another and finds a cell by its column's code.
 */
#include "ClsListaNotasAta.h"

void TListaNotasAta::Copiar(const TListaNotasAta* origem)
{
    // Limpar would free the very cells about to be copied if both lists were the same.
    if (origem == this)
        return;
    m_notas.Limpar();
    if (!origem)
        return;
    for (const TNotaAta* nota : origem->m_notas) {
        auto copia = std::make_unique<TNotaAta>();
        copia->Atribuir(nota);
        m_notas.Adiciona(std::move(copia));
    }
}

TNotaAta* TListaNotasAta::ObterPorDisciplina(int codigoDisciplinaAta) const
{
    return m_notas.Primeiro([&](const TNotaAta* n) { return n->CodigoDisciplinaAta() == codigoDisciplinaAta; });
}
