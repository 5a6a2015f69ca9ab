/*
 * Searches, totals and copies discipline columns through the helpers of the base list.
 */
#include "ClsListaDisciplinaAta.h"

#include "UntLGControlUtils.h"

void TListaDisciplinaAta::Copiar(const TListaDisciplinaAta* origem)
{
    CopiarDe(origem);
}

TDisciplinaAta* TListaDisciplinaAta::PorNome(const QString& nome) const
{
    return Primeiro([&](const TDisciplinaAta* c) { return c->Nome() == nome; });
}

QString TListaDisciplinaAta::TotalCargaHoraria() const
{
    QString total = QStringLiteral("0");
    // The running total is itself a duration text that feeds the next sum, so one malformed
    // workload stops the whole total.
    for (const TDisciplinaAta* coluna : *this)
        total = ControlUtils::SomarHoras(total, coluna->CargaHoraria());
    return total;
}

bool TListaDisciplinaAta::PossuiAlterada() const
{
    const EnAcoes alterada{EnAcao::Alteracao};
    return Existe([&](const TDisciplinaAta* c) { return c->Acoes() == alterada; });
}
