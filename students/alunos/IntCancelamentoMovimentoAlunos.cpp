/*
 * Keeps one process-wide pointer, null until Definir sets it; Atual returns it unchecked, so
 * callers test for null.
 */
#include "IntCancelamentoMovimentoAlunos.h"

namespace CancelamentoMovimentoAlunos {
namespace {
ICancelamentoMovimentoAlunos* g_cancelamento = nullptr;
}

ICancelamentoMovimentoAlunos* Atual() { return g_cancelamento; }
void Definir(ICancelamentoMovimentoAlunos* cancelamento) { g_cancelamento = cancelamento; }
}
