#pragma once
// The months of a calendar as its window and its print lay them out: one
// row per month from the first to the last, each day's entry, and the
// school days counted per month and per academic period (the "D. LETIVOS"
// text: a month in which a period ends shows the period's school days up to
// its end, then "/" and the school days after it).
#include "ClsCalendario.h"

#include <QList>
#include <QString>

struct TMesCalendario {
    TData Primeiro;          // the month's first day
    QString Nome;            // "MARÇO", or "MARÇO/2026" for a calendar over two years
    QList<TEvento*> Dias;    // one per day of the month; null for a day without an entry
    QString DiasLetivos;     // the "D. LETIVOS" text
};

namespace MesesCalendario {
// The months from MesAnoInicio's while their first day is not after
// MesAnoTermino. With `somenteDefinidos` (the portrait print) an undefined
// day never starts or ends a period. Nothing when MesAnoInicio is not set.
QList<TMesCalendario> Montar(const TCalendario& calendario, bool somenteDefinidos = false);
// The month's upper-case name, with "/" and the year when asked.
QString NomeMes(TData primeiroDia, bool comAno);
}
