#include "SuporteRefeicoes.h"
