// Builds the module's refusals on their own, so the header stands alone.
#include "UntExcecoesResultados.h"
