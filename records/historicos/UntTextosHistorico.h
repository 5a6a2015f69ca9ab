#pragma once
// The texts the series entries keep: hours and minutes of workloads and
// absences, grades, and the values the record procedures take for "none".
//
// Grades of entries are written with the decimal comma ("7,50") and read in
// either form ("7.500" as the minutes and the class store them, "7,5" as
// typed), never through the machine's locale.
#include "ClsBaseData.h"

#include <QString>
#include <QVariant>

namespace TextosHistorico {

// "-" or empty: 0; a text without a colon: its number (decimal comma, or a
// lone decimal point); otherwise hours + minutes / 60, an empty or unreadable
// part counting 0. "2:30" gives 2.5, "1:5" 1 + 5/60.
double TextoParaValor(const QString& texto);
bool SemSeparadorHora(const QString& texto);
int ExtrairHoras(const QString& texto);
int ExtrairMinutos(const QString& texto);
// Above 0: whole hours, ":" and two minute digits, the minutes rounded to the
// nearest (halves to the even one) and carried into the hours when they come
// to 60 (1.9999 gives "2:00"); 0 or less: the empty text.
QString ValorParaHoras(double valor);

// The value of a grade written "7,5", "7.500" or "1.234,5"; false for
// anything that is not such a number ("A", "-", "7.5.1").
bool LerNota(const QString& texto, double& valor);
// The grade as stored: with decimals of 0 or more and a number, the number
// with that many decimals and the decimal comma; otherwise as typed.
QString NotaParaGravar(const QString& nota, int decimais);
// The grade as shown: the exempt mark (-2 in any form) gives "-", any other
// text its first point turned into a comma.
QString NotaLida(const QString& gravada);

// What the procedures take for "none".
QVariant CodigoOuNulo(qint64 codigo);
QVariant TextoOuNulo(const QString& texto);
QVariant DataOuNulo(const TData& data);
// "dd/mm/yyyy" to a date; the blank mask, "null", an empty or an unreadable
// text give NULL.
QVariant DataTextoOuNulo(const QString& texto);
// The date read back as "dd/mm/yyyy"; empty for NULL.
QString DataParaTexto(const QVariant& valor);

// "Não foi possível excluir o %s selecionado pois existem lançamentos
// vinculados ao mesmo." and its feminine form.
QString AvisoExclusaoMasculino(const QString& tipo);
QString AvisoExclusaoFeminino(const QString& tipo);

}  // namespace TextosHistorico
