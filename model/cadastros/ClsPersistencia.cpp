/*
 * Reduces an entity's pending actions and key to a single database operation.
 */
#include "ClsPersistencia.h"

namespace Persistencia {

EnAcao::Valores Operacao(EnAcoes acoes, qint64 chave, bool marcadoExclusao)
{
    const bool salva = chave > 0;
    // Tested before the empty set, so a marked entry with key 7 and no flags is still deleted.
    if (marcadoExclusao || acoes == EnAcoes{EnAcao::Exclusao})
        return salva ? EnAcao::Exclusao : EnAcao::Nenhuma;
    if (acoes.Vazio())
        return EnAcao::Nenhuma;
    return salva ? EnAcao::Alteracao : EnAcao::Inclusao;
}

}  // namespace Persistencia
