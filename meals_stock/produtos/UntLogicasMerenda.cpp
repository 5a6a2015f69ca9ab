#include "UntLogicasMerenda.h"

#include "ClsRegistroLogicas.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"

namespace LogicasMerenda {

namespace {
void RegistrarEscolasSeAusentes()
{
    if (RegistroLogicas::Registrado(EnModulos::ModuloEscolas))
        return;
    RegistroLogicas::Registrar(EnModulos::ModuloEscolas,
                               {[] { TLGEscolas::Criar(); }, [] { return TLGEscolas::Instancia() != nullptr; },
                                [] { TLGEscolas::Liberar(); }});
}
}  // namespace

void RegistrarProdutos()
{
    RegistroLogicas::Registrar(EnModulos::ModuloProdutos,
                               {[] { TLGProdutos::Criar(); }, [] { return TLGProdutos::Instancia() != nullptr; },
                                [] { TLGProdutos::Liberar(); }});
    RegistrarEscolasSeAusentes();
}

bool CriarEscolas()
{
    RegistrarEscolasSeAusentes();
    return RegistroLogicas::CriarSeAusente(EnModulos::ModuloEscolas);
}

void LiberarEscolas()
{
    RegistroLogicas::Liberar(EnModulos::ModuloEscolas);
}

}
