#pragma once
// Flags kept in the database as the texts "SIM" and "NÃO"; any text other
// than "SIM" (letter case aside) reads as false.
#include "ClsTexto.h"

#include <QString>
#include <QVariant>

namespace FlagBanco {
inline QString Texto(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}
inline bool Ler(const QVariant& valor)
{
    return Texto::MaiusculaAZ(valor.toString().trimmed()) == QLatin1String("SIM");
}
}
