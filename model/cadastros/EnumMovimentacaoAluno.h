#pragma once
// EnMovimentacaoAluno: the movement of a student's enrolment. The database keeps its
// text. Movements 1 and 3 are an active enrolment; the places left in
// a class count movement 1 only.
#include <QStringList>

namespace EnMovimentacaoAluno {

enum Valores : quint8 {
    NenhumMovimento = 0,
    MovimentoMatriculado = 1,
    MovimentoDesmatriculado = 2,
    MovimentoRematriculado = 3,
    MovimentoRemanejado = 4,
    MovimentoRedistribuido = 5,
    MovimentoTransferido = 6,
    MovimentoEvadido = 7,
    MovimentoAvancado = 8,
    MovimentoCursando = 9,
    MovimentoDesistente = 10,
    MovimentoFalecido = 11,
    MovimentoClassificado = 12,
    MovimentoReclassificado = 13,
    MovimentoCancelado = 14,
    MovimentoPromovido = 15,
    MovimentoRetido = 16,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToMovimentacaoAluno(const QString& texto);
// The texts in table order, for a combo box.
QStringList Lista();
// Movement 1 (MATRICULADO) or 3 (REMATRICULADO).
bool IsMatriculaAtiva(Valores valor);

}  // namespace EnMovimentacaoAluno
