/*
 * Looks up captions and colours in a legend by entry number, with a range check, and reads fields
 * of the row being drawn as text.
 */
#include "NxqLegendas.h"

namespace Legendas {

QString Titulo(const QList<TEntradaLegenda>& entradas, int entrada)
{
    if (entrada >= 0 && entrada < entradas.size())
        return entradas[entrada].Titulo;
    return entradas.isEmpty() ? QString() : entradas.first().Titulo;
}

Cores::TCor Cor(const QList<TEntradaLegenda>& entradas, int entrada)
{
    return entrada >= 0 && entrada < entradas.size() ? entradas[entrada].Cor : 0;
}

QString Texto(const TCampoLinha& campo, const char* nome)
{
    return campo(QString::fromLatin1(nome)).toString();
}

bool Sim(const TCampoLinha& campo, const char* nome)
{
    // The match is exact, letter case included.
    return Texto(campo, nome) == QStringLiteral("SIM");
}

}
