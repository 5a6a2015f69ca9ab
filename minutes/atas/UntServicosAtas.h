#pragma once
// The minutes services the student logic asks for (IAtasAlunos), answered by
// the minutes logic, created when missing for the call.
#include "IntServicosAlunos.h"

class TServicosAtasAlunos : public IAtasAlunos {
public:
    int RecuperarCodigoAtaTurma(qint64 codigoTurma) override;
    int RecuperarCodigoAlunoAta(qint64 codigoAluno, int codigoAta) override;
    bool ExcluirAlunoAta(int codigoAlunoAta) override;
};

