/*
 * Converts the text of masked date, month and number fields to values and back, with a blank field
 * matching an undefined date or 0.
 */
#include "ClsCampoData.h"

#include <QDate>

namespace CampoData {

bool Vazio(const QString& texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('_'))
            return false;
    return true;
}

TData Data(const QString& texto)
{
    return TData::DeQDate(QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")));
}

TData PrimeiroDiaMes(const QString& texto)
{
    return Data(QStringLiteral("01/") + texto.trimmed());
}

TData UltimoDiaMes(const QString& texto)
{
    // For "02/2026" this is 01/02/2026; an invalid month gives no date here and stops before Ano
    // and Mes are read.
    const TData primeiro = PrimeiroDiaMes(texto);
    return primeiro.Definida() ? TData::UltimoDiaDoMes(primeiro.Ano(), primeiro.Mes()) : TData();
}

QString TextoData(TData data)
{
    return data.Definida() ? data.Formatar() : QString();
}

QString TextoMes(TData data)
{
    return data.Definida() ? data.ParaQDate().toString(QStringLiteral("MM/yyyy")) : QString();
}

int Inteiro(const QString& texto)
{
    // Text that is not a whole number also gives 0.
    return texto.trimmed().toInt();
}

QString TextoNumero(int valor)
{
    return valor > 0 ? QString::number(valor) : QString();
}

}
