#pragma once
// The refusals of the settings: the event types kept with the settings (the
// type is also refused by the calendar logic of the academic structure).
#include "UntExcecoes.h"

VELKOR_EXCECAO(TExceptionTipo)
VELKOR_EXCECAO(TExceptionSigla)
VELKOR_EXCECAO(TExceptionCor)
VELKOR_EXCECAO(TExceptionDiaLetivo)
