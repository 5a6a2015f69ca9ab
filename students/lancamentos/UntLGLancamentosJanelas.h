#pragma once
// The openers of the grade windows, each in its unit of work: the class
// grade window ("NotasTurma", begun by the class logic), a student's grades
// ("NotasAluno") and a student's descriptive assessment ("ConceitosAluno");
// OK commits, any other end rolls back.
#include <QtGlobal>

class IDiarioNotasTurma;
class TAluno;
class TPeriodoLetivo;
class TTurmaRegular;
struct TContextoJanela;

namespace LancamentosJanelas {
// The class grade window for the context's class; sets the context's
// Reabrir when the window asks to be opened again.
bool AbrirNotasTurma(TContextoJanela& contexto);
// The class grade window walking the disciplines of a class diary for the
// period, in "NotasTurma"; without a diary reader it says the import is not
// available. True when every discipline was saved.
bool ImportarNotasDiario(TTurmaRegular& turma, int codigoCurso, IDiarioNotasTurma* diario, TPeriodoLetivo& periodo);
// A student's grade entry, after the series checks; true when saved.
bool LancarNotasAluno(TAluno& aluno);
bool LancarNotasAlunoPorCodigo(qint64 codigoAluno);
bool LancarConceitosAluno(int codigoDisciplina, TAluno& aluno);
}
