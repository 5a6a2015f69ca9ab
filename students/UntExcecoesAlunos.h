#pragma once
// The refusals of students; the module declares its own here as it grows.
#include "UntExcecoes.h"

// No registration window is installed (a build or test without it).
VELKOR_EXCECAO(CadastroAlunoIndisponivelException)
// A column outside the fixed list a student check may test.
VELKOR_EXCECAO(ColunaAlunoInvalidaException)
// A new attachment that cannot be stored: its file vanished, cannot be
// read (held open by another program) or is larger than the cap.
VELKOR_EXCECAO(AnexoIndisponivelException)
