#pragma once
// EnTipoPeriodoAno: the period of the year of a calendar or of a course's
// link to a school. The "SEMESTRE" texts use the degree sign (°).
#include <QStringList>

namespace EnTipoPeriodoAno {

enum Valores : quint8 { NenhumPeriodoAno = 0, PeriodoIntegral = 1, Periodo1Semestre = 2, Periodo2Semestre = 3 };

// Empty for 0 and any value outside the table.
QString ToStr(Valores valor);
// Any other text gives 0.
Valores StrToTipoPeriodoAno(const QString& texto);
// The texts of 1 to 3.
QStringList Lista();

}  // namespace EnTipoPeriodoAno
