#include "ClsListaProgramasPercapita.h"

namespace {
const EnAcoes Exclusao{EnAcao::Exclusao};
}

TProgramaPercapita* TListaProgramasPercapita::PorNomeProduto(const QString& nome) const
{
    return Primeiro([&](const TProgramaPercapita* p) { return p->NomeProduto() == nome && p->Acoes() != Exclusao; });
}

TProgramaPercapita* TListaProgramasPercapita::PorNomePrograma(const QString& nome) const
{
    return Primeiro([&](const TProgramaPercapita* p) { return p->NomePrograma() == nome && p->Acoes() != Exclusao; });
}

void TListaProgramasPercapita::Copiar(const TListaProgramasPercapita* origem)
{
    if (origem == this)
        return;
    Limpar();
    if (!origem)
        return;
    for (TProgramaPercapita* linha : *origem) {
        if (PossuiItens()) {
            auto copia = std::make_unique<TProgramaPercapita>();
            copia->Atribuir(linha);
            Adiciona(std::move(copia));
        } else {
            Adiciona(linha);
        }
    }
}
