#pragma once
// The commands of a movement cancellation. Each is built with its inputs and
// run by Executar, which answers whether every step succeeded; a failed step
// shows its message and ends the command (the rule that runs it then stops
// and undoes the cancellation, Regras). The rows they delete stay in the
// student's in-memory lists, which is how the death's record still finds the
// FALECIDO rows after they are gone.
#include "ClsAlunoTurma.h"

class TAluno;
class TAlunoTurmaAEE;
class TAlunoTurmaComp;

// The current regular row (MATRICULADO), the open series of the year in the
// school record and, when it was the only row, the enrolment data.
class TCancelarMovimentoMatriculado {
public:
    explicit TCancelarMovimentoMatriculado(TAluno& aluno) : m_aluno(aluno) {}
    bool Executar();

private:
    TAluno& m_aluno;
};

// An earlier regular row REMANEJADO; its minutes row only for a
// correction-of-flow series.
class TCancelarMovimentoRemanejado {
public:
    TCancelarMovimentoRemanejado(TAluno& aluno, const TAlunoTurma& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurma& m_vinculo;
};

// A regular row TRANSFERIDO (the previous one, or the current one), its
// minutes row and the student's transfer record of the year.
class TCancelarMovimentoTransferido {
public:
    TCancelarMovimentoTransferido(TAluno& aluno, const TAlunoTurma& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurma& m_vinculo;
};

// An earlier regular row AVANÇADO, CLASSIFICADO or RECLASSIFICADO, and its
// minutes row.
class TCancelarMovimentoAvancado {
public:
    TCancelarMovimentoAvancado(TAluno& aluno, const TAlunoTurma& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurma& m_vinculo;
};

// The current regular row EVADIDO or DESISTENTE, and its minutes row.
class TCancelarMovimentoEvadido {
public:
    explicit TCancelarMovimentoEvadido(TAluno& aluno) : m_aluno(aluno) {}
    bool Executar();

private:
    TAluno& m_aluno;
};

// The current regular row PROMOVIDO or RETIDO; no minutes row is touched.
class TCancelarMovimentoPromovidoRetido {
public:
    explicit TCancelarMovimentoPromovidoRetido(TAluno& aluno) : m_aluno(aluno) {}
    bool Executar();

private:
    TAluno& m_aluno;
};

// Every FALECIDO row: the regular one (with its minutes row) while the final
// result is FALECIDO, and the complementary and AEE ones; one CANCELADO record.
class TCancelarMovimentoFalecido {
public:
    explicit TCancelarMovimentoFalecido(TAluno& aluno) : m_aluno(aluno) {}
    bool Executar();

private:
    TAluno& m_aluno;
};

// The student back in the class of an earlier MATRICULADO row: CURSANDO
// again, grades carried back, results recalculated and, for a course that
// keeps school records, the year's entry written again. A student PROMOVIDO
// or RETIDO only goes back to CURSANDO in the same class.
class TPersistirMovimentoMatriculado {
public:
    TPersistirMovimentoMatriculado(TAluno& aluno, const TAlunoTurma& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurma& m_vinculo;
};

// The student back as transferred from the class of a TRANSFERIDO row: the
// class, the result, the transfer record and its minutes row again.
class TPersistirMovimentoTransferido {
public:
    TPersistirMovimentoTransferido(TAluno& aluno, const TAlunoTurma& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurma& m_vinculo;
};

// The newest AEE row of the student.
class TCancelarMovimentoAEE {
public:
    TCancelarMovimentoAEE(TAluno& aluno, const TAlunoTurmaAEE& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurmaAEE& m_vinculo;
};

// The newest row of the student in a complementary class; the class's
// students numbered again when the student leaves its only class.
class TCancelarMovimentoComp {
public:
    TCancelarMovimentoComp(TAluno& aluno, const TAlunoTurmaComp& vinculo) : m_aluno(aluno), m_vinculo(vinculo) {}
    bool Executar();

private:
    TAluno& m_aluno;
    const TAlunoTurmaComp& m_vinculo;
};
