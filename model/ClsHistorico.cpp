/*
 * Builds a tree from the flat discipline rows of several series: knowledge area, item, curricular
 * area, then the rows themselves. Each level is looked up by name and created when a name first
 * appears, so the tree keeps the order in which the rows are met. The tree only refers to the
 * rows, so it must not be used after their series are freed.
 */
#include "ClsHistorico.h"

THistorico::THistorico() : m_series(std::make_unique<TListaSeriesHistorico>()) {}

THistorico::~THistorico() = default;

std::unique_ptr<TListaAreasConhecHistorico> THistorico::AreasConhecimento(const TListaSeriesHistorico* series) const
{
    if (!series)
        return nullptr;
    auto arvore = std::make_unique<TListaAreasConhecHistorico>();
    bool possuiLinha = false;
    for (const TSerieHistorico* serie : *series) {
        for (TDisciplinaHistorico* linha : *serie->ListaDisciplinasHistorico()) {
            possuiLinha = true;
            TAreaConhecHistorico* area = arvore->PorNome(linha->NomeAreaConhecimento());
            if (!area) {
                auto nova = std::make_unique<TAreaConhecHistorico>();
                nova->SetNomeAreaConhecimento(linha->NomeAreaConhecimento());
                // An area found in several series is a single node and keeps the code of the
                // series where it was first met.
                nova->SetCodigoHistorico(serie->CodigoHistorico());
                area = arvore->Adiciona(std::move(nova));
            }
            TListaItensAreaConhecHistorico* itens = area->ListaItensAreaConhecimento();
            // The search is confined to this area, so items of the same name under two areas stay
            // separate nodes.
            TItemAreaConhecHistorico* item = itens->PorNome(linha->NomeItemAreaConhecimento());
            if (!item) {
                auto novo = std::make_unique<TItemAreaConhecHistorico>();
                novo->SetCodigoHistorico(serie->CodigoHistorico());
                novo->SetNomeAreaConhecimento(area->NomeAreaConhecimento());
                novo->SetNomeItemAreaConhecimento(linha->NomeItemAreaConhecimento());
                item = itens->Adiciona(std::move(novo));
            }
            TListaAreasCurricularesHistorico* curriculares = item->ListaAreasCurricularesHistorico();
            TAreaCurricularHistorico* curricular = curriculares->PorNome(linha->NomeDisciplinaHistorico());
            if (!curricular) {
                auto nova = std::make_unique<TAreaCurricularHistorico>();
                nova->SetNomeAreaCurricular(linha->NomeDisciplinaHistorico());
                curricular = curriculares->Adiciona(std::move(nova));
            }
            TListaDisciplinasHistorico* linhas = curricular->ListaDisciplinasHistorico();
            // Rows with the same names but different codes, say 7 and 8, hang side by side here; a
            // second row with code 7 is left out.
            if (!linhas->PorCodigo(linha->CodigoDisciplinaHistorico()))
                linhas->Adiciona(linha);
        }
    }
    // Series may exist without rows, so the tree is judged by the rows seen, not by the series
    // given.
    if (!possuiLinha)
        return nullptr;
    return arvore;
}
