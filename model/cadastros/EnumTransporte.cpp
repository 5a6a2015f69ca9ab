/*
 * Maps transport vehicles to codes, and to census field names by their position in an array.
 */
#include "EnumTransporte.h"

#include <array>

namespace EnTransporte {

namespace {
// The order matters: a value's name sits at the value minus 1, so 8 takes index 7.
constexpr std::array<const char*, 10> kCampos{
    "TRANSPORTE RODOVIARIO BICICLETA",  "TRANSPORTE RODOVIARIO MICROONIBUS", "TRANSPORTE RODOVIARIO ONIBUS",
    "TRANSPORTE RODOVIARIO ANIMAL",     "TRANSPORTE RODOVIARIO VAN",         "TRANSPORTE RODOVIARIO OUTRO",
    "TRANSPORTE AQUAVIARIO ATE 5",      "TRANSPORTE AQUAVIARIO 5 A 15 ",     "TRANSPORTE AQUAVIARIO 15 A 35",
    "TRANSPORTE AQUAVIARIO ACIMA 35",
};
}  // namespace

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToTransporte(int codigo)
{
    // The range is tested before the cast, since 257 cast to quint8 would become 1.
    return codigo >= Bicicleta && codigo <= BarcoAcima35 ? Valores(codigo) : NenhumTransporte;
}

QString NomeCampoCenso(Valores valor)
{
    if (valor < Bicicleta || valor > BarcoAcima35)
        return QString();
    return QString::fromLatin1(kCampos[valor - 1]);
}

}  // namespace EnTransporte
