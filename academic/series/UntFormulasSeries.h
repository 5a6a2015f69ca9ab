#pragma once
// The checks of the two formulas a series carries (its average and its final
// average), in the order the series dialog runs them, each failure with its
// message. The grammar is the one the result engine evaluates (the control
// utilities hold it): a formula ends with its single "#", since the engine
// takes off that one end mark and reads everything before it.
#include <QString>

class TLGSeries;

namespace FormulasSeries {

enum class EnFormula { Media, MediaFinal };

// The grammar on a text without spaces: terms B1..B9, P1..P9, whole numbers
// (and M in the final average), the four operators, parentheses, ending
// with "#" and nothing after it.
bool SintaxeValida(const QString& semEspacos, EnFormula formula);

// The message of the first check the formula fails, empty when it passes:
// required, parentheses, grammar, the periods it names (NORMAL periods for
// the average, RECUPERAÇÃO ones for the final average) and, for a series
// evaluated "PERSONALIZADA", only periods evaluated by "MÉDIA".
QString Verificar(TLGSeries& series, int codigoSerie, const QString& texto, EnFormula formula, bool personalizada);

}
