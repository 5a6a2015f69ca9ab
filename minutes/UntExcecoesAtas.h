#pragma once
// The refusals of the final minutes: minutes without students or disciplines,
// or with more disciplines than the model holds.
#include "UntExcecoes.h"

VELKOR_EXCECAO(AtaSemAlunoException)
VELKOR_EXCECAO(AtaSemDisciplinaException)
VELKOR_EXCECAO(QtdeDisciplinasAtaSuperiorException)
