#pragma once
// The list of the students of one class (regular, AEE or complementary
// activity) with their enrolment date and their movement in the class,
// written to the export file, opened in the browser and logged. A failure is
// shown to the user as an unexpected error and nothing is opened or logged;
// nothing is raised to the caller.
//
// The pages themselves are built by the Pagina* functions, the moment of
// printing given, so that they can be compared whole.
#include <QDateTime>
#include <QString>

#include <functional>

class TListaAlunos;
class TTurmaAEE;
class TTurmaComplementar;
class TTurmaRegular;

namespace ImpressaoAlunosMatriculados {

// The name of a regular class by its code (the current class of a student
// who left this one without a recorded destination).
using TNomeTurma = std::function<QString(int codigo)>;

void ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos, const TNomeTurma& nomeTurma);
void ImprimirTurmaAEE(const TTurmaAEE& turma);
void ImprimirTurmaComplementar(const TTurmaComplementar& turma);

QString PaginaTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos, const TNomeTurma& nomeTurma,
                           const QDateTime& agora);
// Row k holds the link whose order number is k; links whose numbers leave
// the run 1..N (gaps, repeats) follow in list order, so no student is left
// out of the list.
QString PaginaTurmaAEE(const TTurmaAEE& turma, const QDateTime& agora);
QString PaginaTurmaComplementar(const TTurmaComplementar& turma, const QDateTime& agora);

}  // namespace ImpressaoAlunosMatriculados
