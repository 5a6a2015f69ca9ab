#pragma once
// Census item sets of a school whose names live in the database item tables
// (TABMANTENEDORA..., TABDEPENDENCIAFISICA, TABEQUIPAMENTO): the values are
// the item codes and the census codes are the values themselves.
#include <QtGlobal>

namespace EnMantenedoraEscolaPrivada {
using Valores = quint8;
int ToCodigo(Valores valor);
}  // namespace EnMantenedoraEscolaPrivada

namespace EnDependenciaFisica {
using Valores = quint8;
// The item that says the school has none of the facilities.
constexpr Valores NenhumaDependencia = 35;
int ToCodigo(Valores valor);
}  // namespace EnDependenciaFisica

namespace EnEquipamentosEscola {
using Valores = quint8;
int ToCodigo(Valores valor);
}  // namespace EnEquipamentosEscola
