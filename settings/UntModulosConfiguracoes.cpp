#include "UntModulosConfiguracoes.h"

#include "ClsRegistroModulos.h"
#include "UntLGConfiguracoes.h"

void RegistrarModulosConfiguracoes()
{
    RegistroModulos::Registrar(EnModulos::ModuloConfiguracoes, std::make_unique<THospedeSimples>([] {
                                   if (TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
                                       configuracoes->ExibirConfiguracoes();
                               }));
}
