#include "UntLGConfiguracoesTimbre.h"

#include "UntLGConfiguracoes.h"

TDadosTimbre DadosTimbreConfiguracoes(TLGConfiguracoes& c)
{
    TDadosTimbre d;
    d.Formato = c.FormatoTimbre();
    d.Entidade = {c.NomeSecretaria(),        c.EnderecoSecretaria(),
                  c.BairroSecretaria(),      c.NomeMunicipio(c.CodigoMunicipioSecretaria()),
                  c.SiglaUF(c.CodigoUFSecretaria()), c.CEPSecretaria(),
                  c.TelefoneSecretaria(),    QString(),
                  c.CaminhoLogoEntidade()};
    d.Estabelecimento = {c.RazaoSocialEmitente(),   c.EnderecoEmitente(),
                         c.BairroEmitente(),        c.NomeMunicipio(c.CodigoMunicipioEmitente()),
                         c.SiglaUF(c.CodigoUFEmitente()), c.CEPEmitente(),
                         c.TelefoneEmitente(),      c.EmailEmitente(),
                         c.CaminhoLogoEstabelecimento()};
    return d;
}

void InstalarFonteTimbreConfiguracoes()
{
    ImpressaoUtils::DefinirFonteTimbre([] {
        TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        return configuracoes ? DadosTimbreConfiguracoes(*configuracoes) : TDadosTimbre{};
    });
}
