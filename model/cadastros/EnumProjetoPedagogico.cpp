/*
 * Converts the pedagogical project answer to and from a signed code.
 */
#include "EnumProjetoPedagogico.h"

namespace EnProjetoPedagogico {

int ToCodigo(Valores valor) { return int(qint8(valor)); }

Valores CodigoToProjetoPedagogico(int codigo)
{
    // The code -1 falls outside 0 to 2 and so returns to 255.
    return codigo >= ProjetoNao && codigo <= SemProjeto ? Valores(codigo) : ProjetoNaoInformado;
}

}  // namespace EnProjetoPedagogico
