#pragma once
// The classes' grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaTurmas();

namespace EnLegendaTurmas {
// Class views 0 and 1: regular, complementary-activity and AEE classes.
QList<TEntradaLegenda> Entradas();
// TIPOTURMA, trimmed and compared with a-to-z upper-casing: "REGULAR" 1,
// "ATIVIDADE COMPLEMENTAR" 2, "AEE" 3.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaTurmasCenso {
// Class view 2: sent and not sent to the initial census.
QList<TEntradaLegenda> Entradas();
// ENVIADACENSOINICIAL "SIM" 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo);
}
