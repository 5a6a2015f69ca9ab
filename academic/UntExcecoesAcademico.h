#pragma once
// The refusals of the academic structure: the calendar, its events and its
// academic-year dates.
#include "UntExcecoes.h"

VELKOR_EXCECAO(TExceptionDescricao)
VELKOR_EXCECAO(TExceptionDataInicial)
VELKOR_EXCECAO(TExceptionDataFinal)
VELKOR_EXCECAO(TExceptionEventoJaInformado)
VELKOR_EXCECAO(TExceptionIntervaloCalendario)
VELKOR_EXCECAO(TExceptionIntervaloAnoLetivo)
VELKOR_EXCECAO(TExceptionAnoLetivo)
VELKOR_EXCECAO(TExceptionDataInicioAnoLetivo)
VELKOR_EXCECAO(TExceptionDataTerminoAnoLetivo)
VELKOR_EXCECAO(TExceptionTituloCalendario)
VELKOR_EXCECAO(TExceptionMesAnoInicioCalendario)
VELKOR_EXCECAO(TExceptionMesAnoTerminoCalendario)
VELKOR_EXCECAO(TExceptionCalendario)
VELKOR_EXCECAO(TExceptionTipoEventoInicioPeriodoLetivo)
VELKOR_EXCECAO(TExceptionTipoEventoTerminoPeriodoLetivo)
VELKOR_EXCECAO(TExceptionTipoEventoConselhoClasse)
VELKOR_EXCECAO(TExceptionTipoEventoJaInformado)
// The refusals of an event type's save.
VELKOR_EXCECAO(TExceptionTipo)
VELKOR_EXCECAO(TExceptionSigla)
VELKOR_EXCECAO(TExceptionDiaLetivo)
VELKOR_EXCECAO(TExceptionCor)
