#include "NxqOrigemConsulta.h"

#include "NxqExcecoes.h"
#include "UntOrigemDados.h"

namespace OrigemConsulta {

TCondicao CondicaoAtual(const TOrigemDados& origem)
{
    return {origem.Condicao(), origem.Parametros()};
}

void AplicarCondicao(TOrigemDados& origem, const TCondicao& condicao)
{
    const TCondicao anterior = CondicaoAtual(origem);
    origem.DefinirCondicao(condicao.Texto, condicao.Parametros);
    try {
        origem.Atualiza();
    } catch (...) {
        origem.DefinirCondicao(anterior.Texto, anterior.Parametros);
        try {
            origem.Atualiza();
        } catch (const std::exception& e) {
            qWarning("Falha ao restaurar a condição de %s: %s", qPrintable(origem.Nome()), e.what());
        }
        throw;
    }
}

void AplicarOrdem(TOrigemDados& origem, const TOrdemGrade& ordem)
{
    if (!ordem.Campo.isEmpty() && !::Condicao::IdentificadorValido(ordem.Campo))
        throw FiltroInvalidoException(QStringLiteral("Campo de ordenação inválido."));
    origem.SetOrdenacao(ordem.Texto());
    origem.Atualiza();
}

}
