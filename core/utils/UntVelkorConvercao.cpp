/*
 * Reads as false whatever does not upper-case to SIM, and writes NÃO with its tilde.
 */
#include "UntVelkorConvercao.h"

#include "ClsTexto.h"

bool TVelkorConvercao::SimParaBoolean(const QString& texto)
{
    return Texto::MaiusculaWin1252(texto) == QLatin1String("SIM");
}

QString TVelkorConvercao::BooleanParaSim(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}
