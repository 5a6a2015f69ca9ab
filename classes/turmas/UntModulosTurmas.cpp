#include "UntModulosTurmas.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasTurmas.h"
#include "UntLGTurmas.h"
#include "UntVinculosEscolaTurmas.h"

void RegistrarModulosTurmas()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaTurmas());
    // Until the class query window exists, the side menu opens the regular
    // class finder.
    RegistroModulos::Registrar(EnModulos::ModuloTurmas,
                               std::make_unique<THospedeSimples>(
                                   [] {
                                       TLGTurmas* logica = TLGTurmas::Criar();
                                       logica->LocalizarTurmaRegular();
                                   },
                                   [](EnModulos::Valores) { TLGTurmas::Liberar(); }));
    TLGTurmas::RegistrarLogica(EnModulos::ModuloTurmas);
    // The school reads its course links, classes and staff through here.
    TLGEscolas::SetLigacoes(std::make_shared<TLigacoesEscolaTurmas>());
}
