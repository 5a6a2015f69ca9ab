/*
 * Checks school codes against their state prefix and CNPJ numbers by length and check digits,
 * leaving digit filtering and CNPJ arithmetic to MorUtils.
 */
#include "ClsValida.h"

#include "NxqMorUtils.h"

bool TValida::ValidaCodigoEscola(qint64 codigoEscola, int codigoUF)
{
    if (MorUtils::SomenteNumeros(QString::number(codigoEscola)).size() != 8)
        return false;
    if (codigoUF <= 0 || codigoEscola <= 0)
        return true;
    return QString::number(codigoEscola).left(2) == QString::number(codigoUF);
}

bool TValida::ValidaCNPJ(const QString& texto)
{
    // The length test matters because ValidarCNPJ looks only at the first 14 digits and ignores
    // whatever follows them.
    return MorUtils::SomenteNumeros(texto).size() == 14 && MorUtils::ValidarCNPJ(texto);
}
