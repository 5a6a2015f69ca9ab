#pragma once
// A module's logic object that its query window took over. The window frees
// it when it closes, unless the neighbour that made it still lives (that one
// frees it when it goes); a dialog opened from the window keeps using it
// meanwhile, and a neighbour going first lets it go without freeing it.
#include "EnumModulos.h"

class QObject;

namespace RegistroLogicas {

// The module's query window opened on its logic object; it holds it until
// the window is destroyed.
void EntregarAJanela(EnModulos::Valores modulo, QObject* janela);
// The module's logic object exists and an open query window holds it.
bool DaJanela(EnModulos::Valores modulo);
// The window holds its module's logic object, and the living neighbour that
// made it still needs it: closing the window must not free it.
bool RetidaPorVizinho(const QObject* janela);

}
