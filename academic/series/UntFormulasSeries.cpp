/*
 * Checks a formula from the tests on its text alone to those that ask the series logic, stopping
 * at the first failure. Spaces are removed once, after the required check, and the later checks
 * share that text. SintaxeValida judges only the end mark and the grammar; Verificar works out the
 * message.
 */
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
    // Text gets here when its first "#" is its last character: "P1+P2#" has it at index 5 of 6
    // characters, while "P1#P2#" has it at 2 and was refused. Empty text gets here too, as -1
    // equals -1, and is left to the grammar.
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
    if (!SintaxeValida(semEspacos, formula)) {
        // The end mark is the one symbol the window lists apart: its lack is
        // named, not left to the grammar's general word.
        const QString logica = QStringLiteral("A fórmula está incorreta. Verifique a lógica matemática.");
        if (!semEspacos.contains(QLatin1Char('#')))
            return logica + QStringLiteral(" Falta o símbolo final \"#\" no fim da fórmula.");
        // "(P1+P2)#/2" fails the first test and "P1#P2#" the second; a fault elsewhere, with one
        // "#" at the end, gets the general message.
        if (!semEspacos.endsWith(QLatin1Char('#')) || semEspacos.count(QLatin1Char('#')) > 1)
            return logica + QStringLiteral(" O símbolo final \"#\" deve aparecer uma única vez, no fim da fórmula.");
        return logica;
    }
    const QString tipo = formula == EnFormula::Media ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO");
    if (!series.PeriodosFormulaValidos(codigoSerie, semEspacos, tipo))
        return QStringLiteral("A fórmula está incorreta. Verifique os períodos letivos ou pesos informados.");
    if (personalizada && series.FormulaUsaPeriodoConceito(codigoSerie, semEspacos))
        return QStringLiteral("A fórmula está incorreta. Apenas os períodos letivos de avaliação MÉDIA são aceitos "
                              "na fórmula.");
    return QString();
}

}
