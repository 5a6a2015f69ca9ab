#pragma once
// The steps the cancellation commands share: the warnings of a failed step,
// the deletion of a regular link row, the removal of the student's row from
// a class's minutes, the course and series of a row, and the CANCELADO
// movement record.
#include "ClsAlunoTurma.h"
#include "ClsCurso.h"
#include "ClsSerie.h"

#include <QString>

#include <memory>

class TAluno;
class TLGAlunos;

namespace PassosCancelamento {

// The warning of a failed step: the unexpected-error text with `operacao`
// and no description. False, so a step can end with it.
bool AvisarFalha(const QString& operacao);

// The link row deleted; a failure warns with `operacao`.
bool ExcluirVinculo(TLGAlunos& alunos, const TAlunoTurma& vinculo,
                    const QString& operacao = QStringLiteral("excluir o vínculo do aluno na turma"));

// The student's main row in the minutes of the class deleted, when the class
// has minutes and the student a row in them; a failed deletion warns.
bool ExcluirLinhaAta(qint64 codigoAluno, int codigoTurma);

// The course of the row (empty when it names none) and its series.
std::unique_ptr<TCurso> CursoDoVinculo(const TAlunoTurma& vinculo);
std::unique_ptr<TSerie> SerieDoVinculo(const TAlunoTurma& vinculo);
// The school year of the course's calendar ("" without one).
QString AnoLetivo(const TCurso& curso);

// Where a CANCELADO record points: the school and one class by kind.
struct TCancelado {
    int CodigoEscola = 0;
    int CodigoTurmaRegular = 0;
    int CodigoTurmaComplementar = 0;
    int CodigoTurmaAEE = 0;
    QString Descricao;
};
// The record dated today; a refusal warns with `operacao`.
bool GravarCancelado(TLGAlunos& alunos, qint64 codigoAluno, const TCancelado& cancelado,
                     const QString& operacao = QStringLiteral("realizar a operação para o aluno"));
// A CANCELADO record of a regular row.
TCancelado CanceladoRegular(const TAlunoTurma& vinculo, const QString& descricao);

} // namespace PassosCancelamento
