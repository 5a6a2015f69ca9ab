#pragma once
// The movement-cancellation windows the student query window opens,
// installed by the cancellation module (which comes after the students, the
// school records and the minutes). Each opener runs its window in its own
// unit of work and answers whether it was confirmed; until one is installed
// the actions say they are not available.
#include <QtGlobal>

class QWidget;

class ICancelamentoMovimentoAlunos {
public:
    virtual ~ICancelamentoMovimentoAlunos() = default;
    // The student's last movement in a regular, an AEE or a complementary class.
    virtual bool AbrirCancelamentoMovimento(qint64 codigoAluno, QWidget* pai) = 0;
    virtual bool AbrirCancelamentoMovimentoAEE(qint64 codigoAluno, QWidget* pai) = 0;
    virtual bool AbrirCancelamentoMovimentoComp(qint64 codigoAluno, QWidget* pai) = 0;
};

namespace CancelamentoMovimentoAlunos {
// The installed implementation, or null.
ICancelamentoMovimentoAlunos* Atual();
// Installs one (not owned); null removes it.
void Definir(ICancelamentoMovimentoAlunos* cancelamento);
}
