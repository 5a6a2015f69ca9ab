/*
 * Gives the census codes of three school item sets by widening the item byte to int, whatever its
 * value.
 */
#include "EnumItensEscola.h"

namespace EnMantenedoraEscolaPrivada {
int ToCodigo(Valores valor) { return int(valor); }
}  // namespace EnMantenedoraEscolaPrivada

namespace EnDependenciaFisica {
int ToCodigo(Valores valor) { return int(valor); }
}  // namespace EnDependenciaFisica

namespace EnEquipamentosEscola {
int ToCodigo(Valores valor) { return int(valor); }
}  // namespace EnEquipamentosEscola
