#pragma once
// The colour a day's abbreviation is written in over its event type's
// colour, in the calendar grid and in its print: black or white, whichever
// stands out more from that colour (the larger contrast of their relative
// luminances), so that any colour a user chooses, black included, keeps the
// abbreviation readable.
#include "ClsCores.h"

namespace CorSigla {
Cores::TCor Sobre(Cores::TCor fundo);
}
