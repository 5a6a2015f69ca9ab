/*
 * Forwards two text helpers to ControlUtils, so a rule changed there also changes for callers of
 * these names.
 */
#include "ClsTextoModelo.h"

#include "UntLGControlUtils.h"

namespace TextoModelo {

QString NomeProprio(const QString& texto, bool somentePrimeiraLetra)
{
    return ControlUtils::NomeProprio(texto, somentePrimeiraLetra);
}

bool SomenteNumeros(const QString& texto)
{
    return ControlUtils::IsSomenteNumeros(texto);
}

}  // namespace TextoModelo
