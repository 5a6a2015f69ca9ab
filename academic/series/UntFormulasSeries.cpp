#include "UntFormulasSeries.h"

#include "UntExcecoes.h"
#include "UntLGControlUtils.h"
#include "UntLGSeries.h"

namespace FormulasSeries {

bool SintaxeValida(const QString& semEspacos, EnFormula formula)
{
    // Text after the first end mark would reach the engine's evaluation.
    if (semEspacos.indexOf(QLatin1Char('#')) != semEspacos.size() - 1)
        return false;
    return formula == EnFormula::Media ? ControlUtils::ValidarFormulaMedia(semEspacos)
                                       : ControlUtils::ValidarFormulaMediaFinal(semEspacos);
}

QString Verificar(TLGSeries& series, int codigoSerie, const QString& texto, EnFormula formula, bool personalizada)
{
    if (texto.trimmed().isEmpty())
        return MensagemCampoObrigatorio(QStringLiteral("Fórmula"));
    const QString semEspacos = ControlUtils::RemoverEspacos(texto);
    if (!ControlUtils::ParentesesBalanceados(semEspacos))
        return QStringLiteral("A fórmula está incorreta. Verifique a formatação dos parenteses.");
    if (!SintaxeValida(semEspacos, formula))
        return QStringLiteral("A fórmula está incorreta. Verifique a lógica matemática.");
    const QString tipo = formula == EnFormula::Media ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO");
    if (!series.PeriodosFormulaValidos(codigoSerie, semEspacos, tipo))
        return QStringLiteral("A fórmula está incorreta. Verifique os períodos letivos ou pesos informados.");
    if (personalizada && series.FormulaUsaPeriodoConceito(codigoSerie, semEspacos))
        return QStringLiteral("A fórmula está incorreta. Apenas os períodos letivos de avaliação MÉDIA são aceitos "
                              "na fórmula.");
    return QString();
}

}
