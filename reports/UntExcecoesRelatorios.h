#pragma once
// The refusals of reports and charts: the report card of a class without
// students or of a student without a regular class (raised with no message).
#include "UntExcecoes.h"

VELKOR_EXCECAO(TurmaSemAlunosException)
VELKOR_EXCECAO(AlunoNaoMatriculadoException)
