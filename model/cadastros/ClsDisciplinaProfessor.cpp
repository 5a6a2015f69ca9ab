/*
 * Links disciplines to teachers and passes the principal diary's teacher on to the joint ones.
 * Each link creates its weekly lesson list on construction, so ListaAulasSemana() can be filled at
 * once. AtribuirProfessorConjuntas copies values, so it must run again whenever the principal
 * link's teacher changes.
 */
#include "ClsDisciplinaProfessor.h"

TDisciplinaProfessor::TDisciplinaProfessor() : m_aulasSemana(std::make_unique<TListaAulasDisciplinaProfessorTurma>()) {}

TDisciplinaProfessor::~TDisciplinaProfessor() = default;

TDisciplinaProfessor* TListaDisciplinasProfessores::PorCodigoDisciplina(int codigo) const
{
    return Primeiro([codigo](const TDisciplinaProfessor* d) { return d->CodigoDisciplina() == codigo; });
}

TDisciplinaProfessor* TListaDisciplinasProfessores::PorDiarioPrincipal() const
{
    return Primeiro(
        [](const TDisciplinaProfessor* d) { return d->TipoDiario() == EnTipoDiario::TipoDiarioPrincipal; });
}

void TListaDisciplinasProfessores::AtribuirProfessorConjuntas()
{
    const TDisciplinaProfessor* principal = PorDiarioPrincipal();
    if (!principal)
        return;
    for (TDisciplinaProfessor* d : *this) {
        if (d->TipoDiario() != EnTipoDiario::TipoDiarioConjunta)
            continue;
        // Copied even when the principal link has no teacher: its 0 then replaces the teacher a
        // joint link had.
        d->SetCodigoProfessor(principal->CodigoProfessor());
        d->SetNomeProfessor(principal->NomeProfessor());
    }
}

bool TListaDisciplinasProfessores::PossuiProfessor() const
{
    return Existe([](const TDisciplinaProfessor* d) { return d->CodigoProfessor() > 0; });
}

void TListaDisciplinasProfessores::Ordena()
{
    if (Quantidade() < 2)
        return;
    Ordenar([](const TDisciplinaProfessor* a, const TDisciplinaProfessor* b) {
        // Must stay a strict comparison: equal orders have to compare false both ways to count as
        // a tie.
        return a->OrdemDisciplina() < b->OrdemDisciplina();
    });
}
