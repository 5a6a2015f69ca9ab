#include "ClsAulaDada.h"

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
    for (const TAulaDada* a : *this)
        if (a->Acao() != EnAcoes{EnAcao::Exclusao})
            total += a->AulasDadas();
    return total;
}

void TListaAulasDadas::Atualizar(const TAulaDada& entrada)
{
    TAulaDada* alvo = Primeiro([&](const TAulaDada* a) {
        return a->CodigoTurma() == entrada.CodigoTurma() && a->CodigoPeriodoLetivo() == entrada.CodigoPeriodoLetivo()
               && a->CodigoDisciplina() == entrada.CodigoDisciplina();
    });
    if (alvo)
        alvo->Atribuir(&entrada);
}
