#pragma once
// The result engine's entry: one student's averages and results, calculated
// in place in the calculation records. It knows nothing of the database or
// of windows; its errors (a formula that cannot be calculated, a text that is
// not a number, an evaluation type without processors) reach the caller and
// leave the records partly updated, for the caller to discard.
#include "ClsCalculo.h"
#include "ClsPeriodoAno.h"

class ISistemaCalculoResultados {
public:
    virtual ~ISistemaCalculoResultados() = default;
    virtual void Calcula(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno) = 0;
};

// The disciplines first (the discipline processor of the series' evaluation
// type), then the student (the student processor of that type).
class TSistemaCalculoResultados : public ISistemaCalculoResultados {
public:
    void Calcula(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno) override;
};
