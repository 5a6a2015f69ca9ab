#pragma once
// The configuration of a module's query window, written once for every
// module: the grid the module registered (RegistroConsultas), the logged
// user's permissions for it, the focused-field colour and grid font of the
// settings, and the view and order Configuracao.ini keeps for it. A window
// changes only what is its own before TUIConsulta::Configurar.
#include "NxqUIConsulta.h"

class TDataAccess;

// Raises Excecao when the module registered no grid. Without a settings
// object the grid's declared order, first view and the default colour
// apply; without a logged user no action is permitted.
TConfiguracaoConsulta ConfiguracaoConsultaModulo(EnModulos::Valores modulo, TDataAccess* dados);
