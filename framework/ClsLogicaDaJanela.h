#pragma once
// A module's logic object that its query window took over. The window frees
// it when it closes (whoever made it), and a dialog opened from the window
// keeps using it meanwhile: a neighbour that made it earlier as one of its
// dependencies lets it go without freeing it.
#include "EnumModulos.h"

class QObject;

namespace RegistroLogicas {

// The module's query window opened on its logic object; it holds it until
// the window is destroyed.
void EntregarAJanela(EnModulos::Valores modulo, QObject* janela);
// The module's logic object exists and an open query window holds it.
bool DaJanela(EnModulos::Valores modulo);

}
