// pies
#include "SuporteGraficos.h"
