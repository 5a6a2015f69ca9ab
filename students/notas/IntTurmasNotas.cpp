/*
 * Keeps one pointer to the class logic, without owning it.
 */
#include "IntTurmasNotas.h"

namespace TurmasNotas {
namespace {
ITurmasNotas* g_turmas = nullptr;
}

ITurmasNotas* Atual() { return g_turmas; }
void Definir(ITurmasNotas* turmas) { g_turmas = turmas; }
}
