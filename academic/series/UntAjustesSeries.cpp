/*
 * Reads the setting afresh on each call; a null settings object gives true.
 */
#include "UntAjustesSeries.h"

#include "UntLGConfiguracoes.h"

namespace AjustesSeries {

bool FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

}
