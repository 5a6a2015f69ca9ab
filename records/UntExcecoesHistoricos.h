#pragma once
// The refusals of school records and transfers: series and disciplines that do
// not fit the record model.
#include "UntExcecoes.h"

VELKOR_EXCECAO(SerieOrdemZeroException)
VELKOR_EXCECAO(QtdeSeriesSuperiorException)
VELKOR_EXCECAO(QtdeDisciplinasSuperiorException)
VELKOR_EXCECAO(QtdeDisciplinasTransfSuperiorException)
VELKOR_EXCECAO(SerieOrdemIncorretaException)
