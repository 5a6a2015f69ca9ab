#pragma once
// The refusals of the query-window framework.
#include "UntExcecoes.h"

// An operator, logical operator, data type or field that is not one of the
// framework's own: nothing built from it reaches SQL.
VELKOR_EXCECAO(FiltroInvalidoException)
// The user pressed "Cancelar" in the progress window; the message is exactly
// "cancelado", and callers take it as the user's choice, not as an error.
VELKOR_EXCECAO(OperacaoCanceladaException)
