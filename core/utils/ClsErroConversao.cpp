/*
 * Each function puts the offending text into its own message and throws EErroConversao; none
 * returns, so a caller needs no fallback value after the call.
 */
#include "ClsErroConversao.h"

namespace ErroConversao {

void Numero(const QString& texto)
{
    throw EErroConversao(QStringLiteral("'%1' não é um número válido.").arg(texto));
}

void Data(const QString& texto)
{
    throw EErroConversao(QStringLiteral("'%1' não é uma data válida.").arg(texto));
}

void Hora(const QString& texto)
{
    throw EErroConversao(QStringLiteral("'%1' não é uma hora válida.").arg(texto));
}

void Cor(const QString& texto)
{
    throw EErroConversao(QStringLiteral("'%1' não é uma cor válida.").arg(texto));
}

}
