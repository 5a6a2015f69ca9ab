#pragma once
// The stock movements' grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaMovEstoque();

namespace EnLegendaMerenda {
// Stock entries and exits.
QList<TEntradaLegenda> Entradas();
// TIPO "ENTRADA" 1, "SAÍDA" 2.
int EntradaLinha(const TCampoLinha& campo);
}
