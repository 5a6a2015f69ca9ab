#pragma once
// The school calendars' grid: its columns (field, title, width), views and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaCalendarios();
