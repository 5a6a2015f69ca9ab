#pragma once
// A module's logic object that its query window took over. The window frees
// it when it closes, unless a neighbour still needs it (one that made it, or
// found it held by the window); a dialog opened from the window keeps using
// it meanwhile, and a neighbour going first lets it go without freeing it.
#include "EnumModulos.h"

class QObject;

namespace RegistroLogicas {

// The module's query window opened on its logic object; it holds it until
// the window is destroyed.
void EntregarAJanela(EnModulos::Valores modulo, QObject* janela);
// The module's logic object exists and an open query window holds it.
bool DaJanela(EnModulos::Valores modulo);
// The window holds its module's logic object, and a living neighbour needs
// it too: closing the window must not free it.
bool RetidaPorVizinho(const QObject* janela);

}
