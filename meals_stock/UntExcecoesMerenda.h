#pragma once
// The refusals of school meals and stock; the module declares its own here as it grows.
#include "UntExcecoes.h"

// A report or a guide with nothing to print: its message says why.
VELKOR_EXCECAO(RelatorioSemDadosException)
// A save of the stock refused by a check of the program (not by the
// database): its message says what to correct.
VELKOR_EXCECAO(EstoqueInvalidoException)
