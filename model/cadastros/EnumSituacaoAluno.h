#pragma once
// EnSituacaoAluno: whether a student's school year is open or finished. The
// database keeps its text.
#include <QStringList>

namespace EnSituacaoAluno {

enum Valores : quint8 {
    NenhumaSituacaoAluno = 0,
    AlunoEmAberto = 1,
    AlunoFinalizado = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToSituacaoAluno(const QString& texto);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnSituacaoAluno
