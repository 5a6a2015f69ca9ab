#pragma once
// EnCriterioMediaFinal: how the final average of a series is taken. The
// database keeps one column for both: the text of criterion 2, 3 or 4, or,
// for criterion 1, the custom formula itself (TSerie::FormulaMediaFinal).
#include <QString>

namespace EnCriterioMediaFinal {

enum Valores : quint8 {
    NenhumCriterio = 0,
    FormulaPersonalizada = 1,
    MaiorEntreRecuperacoes = 2,
    MaiorEntreMediaRecuperacoes = 3,
    UltimaRecuperacao = 4,
};

// The texts of 2 to 4; 1 and any other value give the empty text.
QString ToStr(Valores valor);
// The three texts give 2, 3, 4; any other text, a formula or the empty
// text included, gives 1.
Valores StrToCriterioMediaFinal(const QString& texto);

}  // namespace EnCriterioMediaFinal
