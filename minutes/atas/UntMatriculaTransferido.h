#pragma once
// The enrolment of a student transferred within the network into a new class:
// the enrolment data, the new class link, the student's row removed from the
// new class's minutes, an earlier transfer record of that school and year
// removed, the school-record entry of the year (or, for a course without
// records, the record of that school removed), the grades carried over and
// the results recalculated, and the movement record. It stops at the first
// failing step with that step's message; what ran before stays in the
// caller's unit of work for the caller to undo.
#include "ClsBaseData.h"

#include <QString>

class TAluno;
class TCurso;
class TSerie;
class TTurmaRegular;

// The grade steps of the results logic: carrying a student's grades from
// the old class to the new one, and recalculating the results there.
class INotasTransferido {
public:
    virtual ~INotasTransferido() = default;
    virtual bool AjustarNotasNovaTurma(TAluno& aluno, const TTurmaRegular& turmaAnterior, const QString& contexto,
                                       const TSerie& novaSerie, const TSerie& serieAnterior,
                                       const TTurmaRegular& novaTurma) = 0;
    virtual bool CalcularResultadosAluno(TAluno& aluno, const TTurmaRegular& novaTurma, const QString& operacao,
                                         const QString& assunto, const TSerie& novaSerie) = 0;
};

namespace MatriculaTransferido {
// Not owned; null: there are no grades to carry (those steps pass).
void SetNotas(INotasTransferido* notas);
bool MatricularAlunoTransferido(TAluno& aluno, const TTurmaRegular& turma, bool recebidoTransferencia,
                                const TSerie& serie, const TCurso& curso, TData dataMatricula);
}
