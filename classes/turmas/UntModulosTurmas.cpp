#include "UntModulosTurmas.h"

#include "ClsRegistroLogicas.h"
#include "UntLGTurmas.h"
#include "UntVinculosEscolaTurmas.h"

void RegistrarModulosTurmas()
{
    RegistroLogicas::Registrar(EnModulos::ModuloTurmas, {[] { TLGTurmas::Criar(); },
                                                         [] { return TLGTurmas::Instancia() != nullptr; },
                                                         [] { TLGTurmas::Liberar(); }});
    // The school reads its course links, classes and staff through here.
    TLGEscolas::SetLigacoes(std::make_shared<TLigacoesEscolaTurmas>());
}
