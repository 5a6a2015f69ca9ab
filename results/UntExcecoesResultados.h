#pragma once
// The refusals of results and year closing: the generation of final results.
#include "UntExcecoes.h"

VELKOR_EXCECAO(TExceptionResultadoFinal)
VELKOR_EXCECAO(TExceptionAlunoSelecionado)
VELKOR_EXCECAO(TExceptionErroGerarResultadoFinal)
