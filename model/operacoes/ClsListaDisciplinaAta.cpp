#include "ClsListaDisciplinaAta.h"

#include "UntLGControlUtils.h"

void TListaDisciplinaAta::Copiar(const TListaDisciplinaAta* origem)
{
    if (origem == this)
        return;
    Limpar();
    if (!origem)
        return;
    for (TDisciplinaAta* coluna : *origem) {
        if (!PossuiItens()) {
            Adiciona(coluna);
            continue;
        }
        auto copia = std::make_unique<TDisciplinaAta>();
        copia->Atribuir(coluna);
        Adiciona(std::move(copia));
    }
}

TDisciplinaAta* TListaDisciplinaAta::PorNome(const QString& nome) const
{
    return Primeiro([&](const TDisciplinaAta* c) { return c->Nome() == nome; });
}

QString TListaDisciplinaAta::TotalCargaHoraria() const
{
    QString total = QStringLiteral("0");
    for (const TDisciplinaAta* coluna : *this)
        total = ControlUtils::SomarHoras(total, coluna->CargaHoraria());
    return total;
}

bool TListaDisciplinaAta::PossuiAlterada() const
{
    const EnAcoes alterada{EnAcao::Alteracao};
    return Existe([&](const TDisciplinaAta* c) { return c->Acoes() == alterada; });
}
