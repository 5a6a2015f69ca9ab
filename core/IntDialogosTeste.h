#pragma once
// What test mode does with a box or dialog no answer was queued for: it is
// refused at once (IntDialogos.h) and told here. A test that answers in
// advance every box and dialog it expects makes such a one fail, with its
// caption and text (the tests' DialogosTeste.h); the program never sets it.
#include "IntDialogos.h"

#include <functional>

namespace Dialogos {

using TAoNaoRespondido = std::function<void(const TExibido&)>;

// Installs what is told of an unanswered box or dialog (none: nothing);
// returns the one it replaces.
TAoNaoRespondido SetAoNaoRespondido(TAoNaoRespondido aviso);
// Tells it: called by the seam, in test mode only, for a box or dialog that
// found no answer queued.
void AvisarNaoRespondido(const TExibido& exibido);

}
