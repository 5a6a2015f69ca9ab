#include "UntModulosAcoes.h"

#include "ClsRegistroModulos.h"
#include "UntColunasAcoes.h"
#include "UntLGAcoes.h"

void RegistrarModulosAcoes()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaAcoes());
    RegistroModulos::Registrar(
        EnModulos::ModuloLogAcoes,
        std::make_unique<THospedeSimples>([] { TLGAcoes::Create()->ExibirConsulta(); },
                                          [](EnModulos::Valores) {
                                              if (TLGAcoes* acoes = TLGAcoes::Instancia())
                                                  acoes->FecharConsulta();
                                          }));
}
