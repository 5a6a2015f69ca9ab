#pragma once
// EnTipoTurma: kind of class: regular, complementary activity or AEE.
#include <QStringList>

namespace EnTipoTurma {

enum Valores : quint8 {
    NenhumTipoTurma = 0,
    TipoTurmaRegular = 1,
    TipoTurmaComplementar = 2,
    TipoTurmaAEE = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToTipoTurma(const QString& texto);
// The texts in table order, for a combo box.
QStringList Lista();
// The wording used after "TURMA" in log texts: 1 "REGULAR", 2 "DE ATIVIDADES
// COMPLEMENTARES", 3 "DE AEE", anything else empty.
QString ToStrDescricao(Valores valor);

}  // namespace EnTipoTurma
