#pragma once
// EnEnsino: the teaching level of a course or an enrolment. Code = value.
#include <QStringList>

namespace EnEnsino {

enum Valores : quint8 {
    NenhumEnsino = 0,
    EnsinoInfantil = 1,
    EnsinoFundamental = 2,
    EnsinoMedio = 3,
    EnsinoEja = 4,
    EnsinoInfantilFundamental = 5,
    EnsinoProfissional = 6,
    EnsinoAEE = 7,
    EnsinoComplementar = 8,
};

// Empty for 0 and any value outside the table.
QString ToStr(Valores valor);
// Unknown text: 0.
Valores StrToEnsino(const QString& texto);
int ToCodigo(Valores valor);
// 1 to 8 kept, any other code 0.
Valores CodigoToEnsino(int codigo);
QStringList Lista();

}  // namespace EnEnsino
