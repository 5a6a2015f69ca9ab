#pragma once
// The refusals of students; the module declares its own here as it grows.
#include "UntExcecoes.h"

// The student registration window is not part of this program yet.
VELKOR_EXCECAO(CadastroAlunoIndisponivelException)
// A column outside the fixed list a student check may test.
VELKOR_EXCECAO(ColunaAlunoInvalidaException)
