#include "UntModulosTurmas.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasTurmas.h"
#include "UntLGTurmas.h"
#include "UntVinculosEscolaTurmas.h"

void RegistrarModulosTurmas()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaTurmas());
    RegistroModulos::Registrar(EnModulos::ModuloTurmas,
                               std::make_unique<THospedeLogica<TLGTurmas, &TLGTurmas::ExibirConsulta>>());
    TLGTurmas::RegistrarLogica(EnModulos::ModuloTurmas);
    // The logic opens the class windows through its interface.
    TLGTurmas::InstalarJanelas();
    // The school reads its course links, classes and staff through here.
    TLGEscolas::SetLigacoes(std::make_shared<TLigacoesEscolaTurmas>());
}
