/*
 * Finds, updates and adds up the lessons given. Total and DiasLetivos leave out entries whose
 * action is exactly Exclusao, whereas TotalPeriodo and TotalDisciplina count every matching entry,
 * so the sums can differ. CargaHorariaPorDias rests on DiasLetivos, and Atualizar overwrites
 * through TAulaDada::Atribuir without ever adding an entry.
 */
#include "ClsAulaDada.h"

#include <algorithm>
#include <cmath>
#include <map>

void TAulaDada::Atribuir(const TAulaDada* origem)
{
    if (!origem)
        return;
    SetCodigoPeriodoLetivo(origem->CodigoPeriodoLetivo());
    SetCodigoDisciplina(origem->CodigoDisciplina());
    SetCodigoTurma(origem->CodigoTurma());
    SetAulasDadas(origem->AulasDadas());
    SetAcao(origem->Acao());
}

void TListaAulasDadas::Copiar(const TListaAulasDadas* origem)
{
    CopiarDe(origem);
}

TAulaDada* TListaAulasDadas::PorDisciplinaPeriodo(int codigoPeriodo, int codigoDisciplina) const
{
    // The class is not compared, so in a list holding several classes the first match wins;
    // Atualizar compares the class too.
    return Primeiro([&](const TAulaDada* a) {
        return a->CodigoPeriodoLetivo() == codigoPeriodo && a->CodigoDisciplina() == codigoDisciplina;
    });
}

int TListaAulasDadas::TotalPeriodo(int codigoPeriodo) const
{
    int total = 0;
    for (const TAulaDada* a : *this)
        if (a->CodigoPeriodoLetivo() == codigoPeriodo)
            total += a->AulasDadas();
    return total;
}

int TListaAulasDadas::TotalDisciplina(int codigoDisciplina) const
{
    int total = 0;
    for (const TAulaDada* a : *this)
        if (a->CodigoDisciplina() == codigoDisciplina)
            total += a->AulasDadas();
    return total;
}

int TListaAulasDadas::Total() const
{
    int total = 0;
    // The whole set is compared: an entry holding Exclusao together with another action is still
    // added.
    for (const TAulaDada* a : *this)
        if (a->Acao() != EnAcoes{EnAcao::Exclusao})
            total += a->AulasDadas();
    return total;
}

int TListaAulasDadas::DiasLetivos() const
{
    std::map<int, int> diasPeriodo;
    for (const TAulaDada* a : *this)
        if (a->Acao() != EnAcoes{EnAcao::Exclusao}) {
            // A period seen for the first time starts at 0. With 50 and 48 days in period 1 and 45
            // in period 2, the periods keep 50 and 45 and the result is 95.
            int& dias = diasPeriodo[a->CodigoPeriodoLetivo()];
            dias = std::max(dias, a->AulasDadas());
        }
    int total = 0;
    for (const auto& [periodo, dias] : diasPeriodo)
        total += dias;
    return total;
}

int TListaAulasDadas::CargaHorariaPorDias(double aulasDia) const
{
    // Rounded to millionths before the whole part is taken: 30 days of 3,3
    // lessons are 99, where the bare double gives 98,999... and 98.
    return int(std::floor(std::round(DiasLetivos() * aulasDia * 1e6) / 1e6));
}

void TListaAulasDadas::Atualizar(const TAulaDada& entrada)
{
    TAulaDada* alvo = Primeiro([&](const TAulaDada* a) {
        return a->CodigoTurma() == entrada.CodigoTurma() && a->CodigoPeriodoLetivo() == entrada.CodigoPeriodoLetivo()
               && a->CodigoDisciplina() == entrada.CodigoDisciplina();
    });
    // The action is copied along with the lessons, so the matched entry loses its previous one.
    if (alvo)
        alvo->Atribuir(&entrada);
}
