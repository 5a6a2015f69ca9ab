#pragma once
// Grade and average texts between their three forms:
//  - in memory and on screen: decimal comma ("7,5"), "-1" or empty for not
//    informed, "-2" (or "-2" with decimals, or "-" on screen) for exempt;
//  - in the database: decimal point, no thousands separator, at least three
//    decimals ("7.500"), the exempt grade "-2.000", not informed as NULL;
//  - for display: the stored text with the calendar's grade decimals.
// Nothing here reads the machine's locale: the same texts are stored on
// every workstation.
#include <QString>

namespace TextoNota {

// The stored form; an empty text stands for NULL (not informed). A text with
// a comma is in the display form (points are thousands separators); a text
// without one is read with the point as the decimal separator, so a stored
// text gives itself back. A text that is not a number raises EErroConversao.
QString ParaBanco(const QString& texto);
// A stored text in the display form with `casasDecimais` decimals; empty for
// empty. A text that is not a number raises EErroConversao.
QString ParaExibicao(const QString& armazenado, int casasDecimais);
// The grade cell of the student's grade list: "-" for the stored exempt
// grade, otherwise ParaExibicao.
QString ParaGradeNotas(const QString& armazenado, int casasDecimais);
// The calendar's grade decimals as the year settings keep them (a text,
// empty when the course has no calendar: no decimals).
int CasasDecimais(const QString& casasDecimaisNota);

}
