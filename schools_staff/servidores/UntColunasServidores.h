#pragma once
// The staff grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaServidores();

namespace EnLegendaServidores {
// Staff view 0: linked and not linked to a school.
QList<TEntradaLegenda> Entradas();
// VINCULADO "SIM" 1, "NÃO" 2.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaServidoresCenso {
// Staff view 2: sent and not sent to the initial census.
QList<TEntradaLegenda> Entradas();
// ENVIADOCENSOINICIAL "SIM" 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo);
}
