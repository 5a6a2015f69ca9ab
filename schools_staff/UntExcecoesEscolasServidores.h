#pragma once
// The refusals of schools and staff; the module declares its own here as it grows.
#include "UntExcecoes.h"

// A window of the module that this version of the program does not have yet.
VELKOR_EXCECAO(CadastroIndisponivelException)
// A table or column name that is not among the module's known ones.
VELKOR_EXCECAO(IdentificadorDesconhecidoException)
