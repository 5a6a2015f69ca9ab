#include "UntModulosAcoes.h"

#include "ClsRegistroModulos.h"
#include "UntLGAcoes.h"

void RegistrarModulosAcoes()
{
    RegistroModulos::Registrar(
        EnModulos::ModuloLogAcoes,
        std::make_unique<THospedeSimples>([] { TLGAcoes::Create()->ExibirConsulta(); },
                                          [](EnModulos::Valores) {
                                              if (TLGAcoes* acoes = TLGAcoes::Instancia())
                                                  acoes->FecharConsulta();
                                          }));
}
