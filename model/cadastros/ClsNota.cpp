/*
 * Builds a student's grades, sub-grades and averages and searches their lists. Each constructor
 * creates the TAproveitamento values, so their accessors can be used without a null test. A new
 * grade starts as not informed, and the list queries rely on that preset to tell an untouched
 * entry from a filled one.
 */
#include "ClsNota.h"

namespace {
bool PendenteExclusao(const TNota* n) { return n->Acao() == EnAcoes{EnAcao::Exclusao}; }
}  // namespace

// Falta must start below 0, because 0 already counts as informed absences.
TNota::TNota() : m_aproveitamento(std::make_unique<TAproveitamento>()), m_Falta(-1), m_SemNota(true) {}

TNota::~TNota() = default;

TNota* TListaNotas::PorDisciplinaPeriodo(int codigoPeriodo, int codigoDisciplina) const
{
    return Primeiro([=](const TNota* n) {
        return n->CodigoPeriodoLetivo() == codigoPeriodo && n->CodigoDisciplina() == codigoDisciplina;
    });
}

int TListaNotas::TotalFaltasPeriodo(int codigoPeriodo) const
{
    int total = 0;
    // Skipping the -1 of uninformed absences keeps it from lowering the sum: 3, -1 and 2 give 5,
    // not 4.
    for (const TNota* n : *this)
        if (n->CodigoPeriodoLetivo() == codigoPeriodo && n->Falta() > 0)
            total += n->Falta();
    return total;
}

bool TListaNotas::PossuiLancamento() const
{
    // An entry without a grade but with Falta 0 still counts; with Falta -1 it does not.
    return Existe([](const TNota* n) { return n->PossuiLancamento() && !PendenteExclusao(n); });
}

bool TListaNotas::PossuiNotaPeriodo(int codigoPeriodo) const
{
    return Existe([codigoPeriodo](const TNota* n) {
        // Only the grade text matters here, so absences alone do not make the period count.
        return n->CodigoPeriodoLetivo() == codigoPeriodo && !n->Aproveitamento()->Nota().isEmpty()
               && !PendenteExclusao(n);
    });
}

TSubNota::TSubNota() : m_aproveitamento(std::make_unique<TAproveitamento>()), m_SemNota(true) {}

TSubNota::~TSubNota() = default;

TSubNota* TListaSubNotas::PorPeriodoSubDisciplina(int codigoPeriodo, int codigoSubDisciplina) const
{
    return Primeiro([=](const TSubNota* s) {
        return s->CodigoPeriodoLetivo() == codigoPeriodo && s->CodigoSubDisciplina() == codigoSubDisciplina;
    });
}

TMedia::TMedia()
    : m_mediaParcial(std::make_unique<TAproveitamento>()),
      m_mediaAposRecuperacao(std::make_unique<TAproveitamento>()),
      m_media(std::make_unique<TAproveitamento>())
{
}

TMedia::~TMedia() = default;

TMedia* TListaMedias::PorDisciplina(int codigoDisciplina) const
{
    return Primeiro([codigoDisciplina](const TMedia* m) { return m->CodigoDisciplina() == codigoDisciplina; });
}
