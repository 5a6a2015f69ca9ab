/*
 * Reads census codes into deficiency values and names the census field of each value from a fixed
 * array.
 */
#include "EnumDeficiencia.h"

#include <array>

namespace EnDeficiencia {

namespace {
constexpr std::array<const char*, 10> kCampos{
    "DEFICIENCIA CEGUEIRA",      "DEFICIENCIA BAIXA VISAO",  "DEFICIENCIA SURDEZ",      "DEFICIENCIA AUDITIVA",
    "DEFICIENCIA SURDOCEGUEIRA", "DEFICIENCIA FISICA",       "DEFICIENCIA INTELECTUAL", "DEFICIENCIA MULTIPLA",
    "DEFICIENCIA AUTISTA",       "DEFICIENCIA SUPERDOTACAO",
};
}  // namespace

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToDeficiencia(int codigo)
{
    return codigo >= Cegueira && codigo <= AltasHabilidades ? Valores(codigo) : NenhumaDeficiencia;
}

QString NomeCampoCenso(Valores valor)
{
    if (valor < Cegueira || valor > AltasHabilidades)
        return QString();
    // The array starts at value 1, so the index is one less: Surdez (3) reads kCampos[2],
    // "DEFICIENCIA SURDEZ". Without the guard above, 0 would index outside the array.
    return QString::fromLatin1(kCampos[valor - 1]);
}

}  // namespace EnDeficiencia
