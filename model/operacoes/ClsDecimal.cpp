#include "ClsDecimal.h"

#include <QLocale>

#include <cmath>

namespace Decimal {

namespace {
double Escala(int casas)
{
    static const double potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (casas < 0)
        casas = 0;
    if (casas > 9)
        casas = 9;
    return potencias[casas];
}

// The amount in units of the last decimal kept. The scaled amount goes
// through its 15-digit decimal text before rounding, so 2.675 (held as
// 2.67499...) rounds to 2.68 as a person would round the digits shown.
double Unidades(double valor, int casas)
{
    const double escalado = QString::number(valor * Escala(casas), 'g', 15).toDouble();
    return std::round(escalado);
}
}  // namespace

double Arredondar(double valor, int casas)
{
    if (!std::isfinite(valor))
        return valor;
    const double resultado = Unidades(valor, casas) / Escala(casas);
    return resultado == 0.0 ? 0.0 : resultado;
}

int Comparar(double a, double b, int casas)
{
    const double ua = Unidades(a, casas);
    const double ub = Unidades(b, casas);
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
}

QString ParaTexto(double valor, int casas)
{
    if (casas < 0)
        casas = 0;
    // QString::number never uses the user's locale.
    return QString::number(Arredondar(valor, qMin(casas, 9)), 'f', casas);
}

std::optional<double> DeTexto(const QString& texto)
{
    QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return std::nullopt;
    if (limpo.count(QLatin1Char(',')) + limpo.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double valor = c.toDouble(limpo, &ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<QString> SobraParaArmazenar(const QString& digitado)
{
    const QString limpo = digitado.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String(",") || limpo == QLatin1String("."))
        return QStringLiteral("0");
    const std::optional<double> valor = DeTexto(limpo);
    if (!valor)
        return std::nullopt;
    return ParaTexto(*valor, 2);
}

}  // namespace Decimal
