#pragma once
// The grade steps of an enrolment after a transfer within the network,
// answered by the grade logic: the student's grades carried from the old
// class to the new one, and the results recalculated in the new class.
#include "UntMatriculaTransferido.h"

class TNotasTransferido : public INotasTransferido {
public:
    // Loads the student's grades and sub-grades and carries them to the
    // disciplines of the new class.
    bool AjustarNotasNovaTurma(TAluno& aluno, const TTurmaRegular& turmaAnterior, const QString& contexto,
                               const TSerie& novaSerie, const TSerie& serieAnterior,
                               const TTurmaRegular& novaTurma) override;
    // Computes and saves the averages and final values with the new class's
    // year settings.
    bool CalcularResultadosAluno(TAluno& aluno, const TTurmaRegular& novaTurma, const QString& operacao,
                                 const QString& assunto, const TSerie& novaSerie) override;
};

// Installs it in the transfer enrolment.
void InstalarNotasTransferido();
