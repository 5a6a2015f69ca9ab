#pragma once
// EnTrimestre: a quarter of a year, the period of a meal record. There is no
// value for none: 0 is the first quarter. A meal record stores the quarter's
// number (1 to 4), not the value.
#include <QStringList>

namespace EnTrimestre {

enum Valores : quint8 {
    PrimeiroTrimestre = 0,
    SegundoTrimestre = 1,
    TerceiroTrimestre = 2,
    QuartoTrimestre = 3,
};

// 0..3 give 1..4; any other value 0.
int ToNumero(Valores valor);
// 1..4 give 0..3. Callers pass stored numbers; any other number gives the
// first quarter, as the text lookup does.
Valores NumeroToTrimestre(int numero);
// "1º - JANEIRO/FEVEREIRO/MARÇO" ... "4º - OUTUBRO/NOVEMBRO/DEZEMBRO"; the
// empty text for any other value.
QString ToStr(Valores valor);
// The four texts in order, a-to-z upper-cased; the first quarter when none
// matches.
Valores StrToTrimestre(const QString& texto);
// The four texts in order.
QStringList Lista();

}  // namespace EnTrimestre
