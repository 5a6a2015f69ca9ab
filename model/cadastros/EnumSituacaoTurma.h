#pragma once
// EnSituacaoTurma: situation of a class. The database keeps its text.
#include <QStringList>

namespace EnSituacaoTurma {

enum Valores : quint8 {
    NenhumaSituacaoTurma = 0,
    TurmaEmAberta = 1,
    TurmaFinalizada = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToSituacaoTurma(const QString& texto);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnSituacaoTurma
