#pragma once
// The cancellation windows as the student query window opens them
// (ICancelamentoMovimentoAlunos), each for the student loaded afresh in its
// own unit of work: "CancelarMovimentoAlunoRegular",
// "CancelarMovimentoAlunoAEE" and "CancelarMovimentoAlunoComp", committed
// when the window closes with OK and rolled back otherwise.
#include "IntCancelamentoMovimentoAlunos.h"

class TLGCancelamentoMovimento : public ICancelamentoMovimentoAlunos {
public:
    bool AbrirCancelamentoMovimento(qint64 codigoAluno, QWidget* pai) override;
    bool AbrirCancelamentoMovimentoAEE(qint64 codigoAluno, QWidget* pai) override;
    bool AbrirCancelamentoMovimentoComp(qint64 codigoAluno, QWidget* pai) override;
};

// Installs the openers for the student query window (at registration).
void InstalarCancelamentoMovimento();
