#pragma once
// The openers of the grade windows, each in its unit of work: the class
// grade window ("NotasTurma", begun by the class logic), a student's grades
// ("NotasAluno") and a student's descriptive assessment ("ConceitosAluno");
// OK commits, any other end rolls back.
#include <QtGlobal>

class IDiarioNotasTurma;
class TAluno;
struct TContextoJanela;

namespace LancamentosJanelas {
// The class grade window for the context's class; sets the context's
// Reabrir when the window asks to be opened again.
bool AbrirNotasTurma(TContextoJanela& contexto);
// A student's grade entry, after the series checks; true when saved.
bool LancarNotasAluno(TAluno& aluno);
bool LancarNotasAlunoPorCodigo(qint64 codigoAluno);
bool LancarConceitosAluno(int codigoDisciplina, TAluno& aluno);
}
