/*
 * Filters a school's stages down to the selected ones of a modality, optionally of one stage too.
 * Unlike the class filters by mediation, these give null rather than an empty list, so callers
 * must test the result.
 */
#include "ClsListaEtapasEscola.h"

namespace {
// Takes over the list: an empty one is freed on return, a filled one is handed back.
std::unique_ptr<TListaEtapasEscola> OuNulo(std::unique_ptr<TListaEtapasEscola> lista)
{
    if (lista->Vazia())
        return nullptr;
    return lista;
}
}  // namespace

std::unique_ptr<TListaEtapasEscola> TListaEtapasEscola::SelecionadasPorModalidade(int codigoModalidade) const
{
    return OuNulo(Filtrar<TListaEtapasEscola>([codigoModalidade](const TEtapaEscola* e) {
        return e->Selecionado() && e->CodigoModalidade() == codigoModalidade;
    }));
}

std::unique_ptr<TListaEtapasEscola> TListaEtapasEscola::SelecionadasPorModalidadeEtapa(int codigoModalidade,
                                                                                        int codigoEtapa) const
{
    return OuNulo(Filtrar<TListaEtapasEscola>([codigoModalidade, codigoEtapa](const TEtapaEscola* e) {
        return e->Selecionado() && e->CodigoModalidade() == codigoModalidade && e->CodigoEtapa() == codigoEtapa;
    }));
}
