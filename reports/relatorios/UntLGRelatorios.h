#pragma once
// The report windows' entry: checks the logged user's permission for the
// report, creates the class logic (its finders and lookups) when missing,
// shows the report's option window modally and frees what it created once
// the window closes.
#include "EnumModulos.h"

class QWidget;

namespace LGRelatorios {
// Raises PermissaoNegadaException when the user may not open the report.
void AbrirRelatorio(EnModulos::Valores modulo, QWidget* pai);
}  // namespace LGRelatorios
