#include "UntServicosAtasTurmas.h"

#include "UntLGAtas.h"
#include "UntModulosAtas.h"
#include "UntLGTurmas.h"

namespace {
// The minutes logic for one call: the instance in use, or one made for it.
template <class F>
auto ComLogicaAtas(F chamada)
{
    const bool criou = !TLGAtas::Instancia();
    TLGAtas* atas = TLGAtas::Criar();
    auto resultado = chamada(*atas);
    if (criou)
        TLGAtas::Liberar();
    return resultado;
}
}  // namespace

int TServicosAtasTurmas::RecuperarCodigoAtaTurma(int codigoTurma)
{
    return ComLogicaAtas([&](TLGAtas& atas) { return atas.RecuperarCodigoAtaTurma(codigoTurma); });
}

bool TServicosAtasTurmas::ExcluirAta(int codigoAta)
{
    return ComLogicaAtas([&](TLGAtas& atas) { return atas.ExcluirAta(codigoAta); });
}

void InstalarServicosAtasTurmas()
{
    TLGTurmas::SetAtas(std::make_shared<TServicosAtasTurmas>());
}
