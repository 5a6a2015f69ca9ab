/*
 * Strips a key down to its ASCII digits, on which key comparison and the text form of the census
 * code rest.
 */
#include "UntChavesPessoa.h"

namespace ChavesPessoa {

QString Digitos(const QString& chave)
{
    QString digitos;
    digitos.reserve(chave.size());
    for (const QChar c : chave)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

namespace {
bool TemDigito(const QString& texto)
{
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}
}  // namespace

bool CPFPreenchido(const QString& cpf)
{
    return TemDigito(cpf);
}

bool CertidaoPreenchida(const QString& matricula)
{
    return TemDigito(matricula);
}

bool CodigoInepPreenchido(qint64 codigo)
{
    return codigo > 0;
}

bool CodigoInepPreenchido(const QString& codigo)
{
    // No digits, or more than a qint64 can hold, convert to 0 and so count as not filled.
    return CodigoInepPreenchido(Digitos(codigo).toLongLong());
}

bool MesmaChave(const QString& a, const QString& b)
{
    const QString digitos = Digitos(a);
    // Testing one side is enough: equality then forces b to have digits too, and two blank keys
    // never match.
    return !digitos.isEmpty() && digitos == Digitos(b);
}

QString DigitosSQL(const QString& coluna)
{
    return QStringLiteral("FUNCDIGITOS(%1)").arg(coluna);
}

}  // namespace ChavesPessoa
