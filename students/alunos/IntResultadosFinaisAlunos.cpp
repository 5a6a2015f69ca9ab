/*
 * Holds the single installed pointer, null at first; Definir overwrites it, Atual reads it.
 */
#include "IntResultadosFinaisAlunos.h"

namespace ResultadosFinaisAlunos {
namespace {
IResultadosFinaisAlunos* g_resultados = nullptr;
}

IResultadosFinaisAlunos* Atual() { return g_resultados; }
void Definir(IResultadosFinaisAlunos* resultados) { g_resultados = resultados; }
}
