#pragma once
// The action log's grid: its columns (field, title, width), views and
// its fixed order, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaAcoes();
