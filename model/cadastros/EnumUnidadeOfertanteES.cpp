/*
 * Limits the link value to 0 to 2 in both directions, so code 3 or -1 becomes SemVinculo.
 */
#include "EnumUnidadeOfertanteES.h"

namespace EnUnidadeOfertanteES {

int ToCodigo(Valores valor) { return valor <= VinculoEducacaoSuperior ? int(valor) : 0; }

Valores CodigoToUnidadeOfertanteES(int codigo)
{
    return codigo >= SemVinculo && codigo <= VinculoEducacaoSuperior ? Valores(codigo) : SemVinculo;
}

}  // namespace EnUnidadeOfertanteES
