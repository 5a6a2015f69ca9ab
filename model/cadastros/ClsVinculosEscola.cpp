/*
 * Copies supply items and narrows a school's supply and language lists by predicate. The two group
 * filters build a list through Filtrar and pass it to OuNulo, so callers test for null rather than
 * for an empty list. Since the filtered lists only refer to the items, the source list must
 * outlive them.
 */
#include "ClsVinculosEscola.h"

#include "EnumLinguaEnsino.h"

void TAbastecimentoEscola::Atribuir(const TAbastecimentoEscola* outro)
{
    if (!outro)
        return;
    SetCodigo(outro->Codigo());
    SetNome(outro->Nome());
    SetMarcado(outro->Marcado());
    SetSelecionado(outro->Selecionado());
    SetAcao(outro->Acao());
    SetQuantidade(outro->Quantidade());
    SetPossuiQuantidade(outro->PossuiQuantidade());
    SetTipo(outro->Tipo());
}

namespace {
// The list passed in must not be null; an empty one is destroyed here on return.
std::unique_ptr<TListaAbastecimentosEscola> OuNulo(std::unique_ptr<TListaAbastecimentosEscola> lista)
{
    if (lista->Vazia())
        return nullptr;
    return lista;
}
}  // namespace

std::unique_ptr<TListaAbastecimentosEscola> TListaAbastecimentosEscola::PorTipo(const QString& tipo) const
{
    return OuNulo(
        Filtrar<TListaAbastecimentosEscola>([&tipo](const TAbastecimentoEscola* a) { return a->Tipo() == tipo; }));
}

std::unique_ptr<TListaAbastecimentosEscola> TListaAbastecimentosEscola::MarcadosPorTipo(const QString& tipo) const
{
    return OuNulo(Filtrar<TListaAbastecimentosEscola>(
        [&tipo](const TAbastecimentoEscola* a) { return a->Tipo() == tipo && a->Marcado(); }));
}

TLinguaEnsinoEscola* TListaLinguasEnsinoEscola::LinguaIndigena() const
{
    // Takes the name from the enumeration, so the item's name must match that text exactly.
    const QString nome = EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaIndigena);
    return Primeiro([&nome](const TLinguaEnsinoEscola* l) { return l->Nome() == nome; });
}
