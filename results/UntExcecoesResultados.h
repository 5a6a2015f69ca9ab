#pragma once
// The refusals of results and year closing. The calculation engine raises
// the first four to its caller (the student logic object, the grade windows),
// which shows the message; a text that is not a number raises the core's
// EErroConversao.
#include "UntExcecoes.h"

// A formula divided by zero (every weight 0, for instance).
VELKOR_EXCECAO(EDivisaoPorZero)
// A formula that cannot be calculated: an operator without its operands, a
// period it names that the discipline does not have, an empty formula.
VELKOR_EXCECAO(EFormulaInvalida)
// A value beyond what the engine calculates with (about 1E308).
VELKOR_EXCECAO(EValorForaDoLimite)
// A series evaluation type without processors (not 1, 2 or 3), or a period
// of the grade grid that is neither "MÉDIA" nor "CONCEITO".
VELKOR_EXCECAO(ETipoAvaliacaoInvalido)

// The generation of final results.
VELKOR_EXCECAO(TExceptionResultadoFinal)
VELKOR_EXCECAO(TExceptionAlunoSelecionado)
VELKOR_EXCECAO(TExceptionErroGerarResultadoFinal)
