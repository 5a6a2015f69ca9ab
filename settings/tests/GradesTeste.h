#pragma once
// Query grids standing for the modules' own (the modules come after the
// settings and register theirs at program start): the settings read, write
// and offer the order and view of whatever grids are registered.
#include "NxqRegistroConsultas.h"

namespace GradesTeste {
// Under the modules' codes and keys: Alunos (six views, "Código", "Nome" or
// "Data de nascimento"), Cursos, Calendarios (by "Ano letivo", descending),
// Historicos (by "Código histórico"), Transferencias (by "Código
// transferência", restored as "Ano letivo" descending) and Estoque (two
// views).
void Registrar();
}
