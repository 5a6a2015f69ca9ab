#pragma once
// TNotaDiario: one student's result in one period and discipline of a
// diary. Aluno refers to the student in the diary's own list, which owns it:
// a result never outlives the document it was read for. NotaFinal is the
// grade or concept as written in the file.
#include "ClsAlunoDiario.h"
#include "ClsBaseEntidade.h"

#include <QString>

class TNotaDiario : public TEntidade {
public:
    TAlunoDiario* Aluno() const { return m_aluno; }
    void SetAluno(TAlunoDiario* aluno) { m_aluno = aluno; }

private:
    TAlunoDiario* m_aluno = nullptr;
    VELKOR_CAMPO(QString, NotaFinal)
    VELKOR_CAMPO(int, TotalFaltas)
};
