#include "ClsRegistroLogicas.h"

#include <map>

namespace {
std::map<EnModulos::Valores, RegistroLogicas::TFabrica>& Fabricas()
{
    static std::map<EnModulos::Valores, RegistroLogicas::TFabrica> fabricas;
    return fabricas;
}

const RegistroLogicas::TFabrica* Fabrica(EnModulos::Valores modulo)
{
    const auto it = Fabricas().find(modulo);
    return it == Fabricas().end() ? nullptr : &it->second;
}
}

namespace RegistroLogicas {

void Registrar(EnModulos::Valores modulo, TFabrica fabrica)
{
    Fabricas()[modulo] = std::move(fabrica);
}

void Remover(EnModulos::Valores modulo)
{
    Fabricas().erase(modulo);
}

bool Registrado(EnModulos::Valores modulo)
{
    return Fabrica(modulo) != nullptr;
}

bool Existe(EnModulos::Valores modulo)
{
    const TFabrica* fabrica = Fabrica(modulo);
    return fabrica && fabrica->Existe && fabrica->Existe();
}

bool CriarSeAusente(EnModulos::Valores modulo)
{
    const TFabrica* fabrica = Fabrica(modulo);
    if (!fabrica || !fabrica->Criar || Existe(modulo))
        return false;
    fabrica->Criar();
    return Existe(modulo);
}

void Liberar(EnModulos::Valores modulo)
{
    // A copy: freeing may register or remove modules.
    const TFabrica* fabrica = Fabrica(modulo);
    if (!fabrica || !fabrica->Liberar || !Existe(modulo))
        return;
    const auto liberar = fabrica->Liberar;
    liberar();
}

void Limpar()
{
    Fabricas().clear();
}

}
