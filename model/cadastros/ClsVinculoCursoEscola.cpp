/*
 * Selects course links by year, period, modality or stage. Both filters share one test for active
 * links and pass their result through OuNulo, so callers must check for null before using it.
 */
#include "ClsVinculoCursoEscola.h"

namespace {

bool AtivoNaoExcluido(const TVinculoCursoEscola* v)
{
    // Compares the whole set of actions, so a link is left out when Exclusao is its sole action.
    return v->CursoAtivo() && v->Acoes() != EnAcoes{EnAcao::Exclusao};
}

std::unique_ptr<TListaVinculosCursoEscola> OuNulo(std::unique_ptr<TListaVinculosCursoEscola> lista)
{
    if (lista->Vazia())
        return nullptr;
    return lista;
}

}  // namespace

std::unique_ptr<TListaVinculosCursoEscola> TListaVinculosCursoEscola::AtivosAteAno(
    const QString& ano, EnTipoPeriodoAno::Valores periodoAno) const
{
    return OuNulo(Filtrar<TListaVinculosCursoEscola>([&](const TVinculoCursoEscola* v) {
        // Text order matches number order because the years have four digits: "2023" passes for
        // "2024", "2025" does not.
        return AtivoNaoExcluido(v) && QString::compare(v->Ano(), ano) <= 0 && v->PeriodoAno() == periodoAno;
    }));
}

std::unique_ptr<TListaVinculosCursoEscola> TListaVinculosCursoEscola::AtivosPorModalidadeEtapa(int codigoModalidade,
                                                                                              int codigoEtapa) const
{
    return OuNulo(Filtrar<TListaVinculosCursoEscola>([&](const TVinculoCursoEscola* v) {
        return AtivoNaoExcluido(v) && v->CodigoModalidade() == codigoModalidade && v->CodigoEtapa() == codigoEtapa;
    }));
}

bool TListaVinculosCursoEscola::ExisteAtivoOutroAno(const QString& ano) const
{
    // Acoes is not consulted here, so an active link pending exclusion still counts.
    return Existe([&ano](const TVinculoCursoEscola* v) { return v->CursoAtivo() && v->Ano() != ano; });
}
