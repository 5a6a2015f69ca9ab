#pragma once
// The refusals of the census exchange: the census and layout files and the
// import.
#include "UntExcecoes.h"

VELKOR_EXCECAO(TExceptionArquivoCenso)
VELKOR_EXCECAO(TExceptionArquivoLayout)
VELKOR_EXCECAO(TExceptionErroImportacao)
