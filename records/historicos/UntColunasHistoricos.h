#pragma once
// The school records' grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaHistoricos();

namespace EnLegendaHistoricos {
// School-record view 0: the student enrolled or not.
QList<TEntradaLegenda> Entradas();
// MATRICULADO "SIM" 1, "NÃO" 2.
int EntradaLinha(const TCampoLinha& campo);
}
