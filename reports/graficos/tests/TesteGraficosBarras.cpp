// bars
#include "SuporteGraficos.h"
