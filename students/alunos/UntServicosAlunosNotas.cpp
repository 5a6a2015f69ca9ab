/*
 * Keeps one process-wide pointer to the grade entry service, not owned here and null until Definir
 * sets it.
 */
#include "IntServicosAlunos.h"

namespace {
ILancamentoNotasAluno*& Instalado()
{
    static ILancamentoNotasAluno* lancamento = nullptr;
    return lancamento;
}
}  // namespace

ILancamentoNotasAluno* LancamentoNotasAluno::Atual() { return Instalado(); }

void LancamentoNotasAluno::Definir(ILancamentoNotasAluno* lancamento) { Instalado() = lancamento; }
