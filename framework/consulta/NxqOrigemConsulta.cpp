/*
 * Creates the data source of a query in a slot of the data access, and re-runs it under a new
 * condition or order.
 */
#include "NxqOrigemConsulta.h"

#include "UntDataAccess.h"
#include "UntOrigemDados.h"

namespace OrigemConsulta {

TOrigemDados* Criar(TDataAccess& dados, int slot, const QString& nome, const QString& consulta,
                    const TOrdenacao& ordem, const QString& campoChave)
{
    if (!dados.CriaOrigemDados(slot, nome, ordem.Texto(), QString(), consulta))
        return nullptr;
    TOrigemDados* origem = dados.OrigemDados(slot);
    if (!origem)
        return nullptr;
    // A grid shows committed work only, whatever unit of work is open.
    origem->SetLeNaUnidade(false);
    if (!campoChave.isEmpty())
        origem->ClientDataSet()->SetCampoChave(campoChave);
    return origem;
}

TCondicao CondicaoAtual(const TOrigemDados& origem)
{
    return origem.Condicao();
}

// If the new condition fails, the previous one is put back and run again, so the grid does not
// stay on a condition that cannot run.
void AplicarCondicao(TOrigemDados& origem, const TCondicao& condicao)
{
    const TCondicao anterior = CondicaoAtual(origem);
    origem.DefinirCondicao(condicao);
    try {
        origem.Atualiza();
    } catch (...) {
        origem.DefinirCondicao(anterior);
        // A second failure is only logged, so that the rethrow below still hands the caller the
        // first error.
        try {
            origem.Atualiza();
        } catch (const std::exception& e) {
            qWarning("Falha ao restaurar a condição de %s: %s", qPrintable(origem.Nome()), e.what());
        }
        throw;
    }
}

void AplicarOrdem(TOrigemDados& origem, const TOrdenacao& ordem)
{
    origem.SetOrdenacao(ordem);
    origem.Atualiza();
}

}
