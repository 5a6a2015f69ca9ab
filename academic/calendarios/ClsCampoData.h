#pragma once
// The date and month fields of the calendar windows ("dd/mm/aaaa" and
// "mm/aaaa" masks): an empty mask holds only blanks and slashes.
#include "ClsBaseData.h"

#include <QString>

namespace CampoData {
bool Vazio(const QString& texto);
// The day typed; no date when empty or invalid.
TData Data(const QString& texto);
// The first day of the month typed ("mm/aaaa"); no date when invalid.
TData PrimeiroDiaMes(const QString& texto);
// The last day of the month typed; no date when invalid.
TData UltimoDiaMes(const QString& texto);
// "dd/mm/aaaa" and "mm/aaaa", empty for no date.
QString TextoData(TData data);
QString TextoMes(TData data);
// A whole number typed, 0 when empty; the text of one, empty for 0.
int Inteiro(const QString& texto);
QString TextoNumero(int valor);
}
