#pragma once
// The student processors of the result engine: the student's final result
// from the discipline results and the attendance. 1 "MÉDIA" and 3
// "PERSONALIZADA" give APROVADO or REPROVADO, 2 "CONCEITO" PROMOVIDO or
// RETIDO; CURSANDO while a final average is missing.
#include "ClsCalculo.h"
#include "ClsPeriodoAno.h"

#include <memory>

class IProcessadorAluno {
public:
    virtual ~IProcessadorAluno() = default;
    // Sets the student's ResultadoFinal (and, on failure by attendance, every
    // discipline's result to REP. FREQ.).
    virtual void Processar(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno) = 0;
};

// What the attendance is counted on: TotalCargaHoraria, or for a module "I"
// series the school days, TotalCargaHoraria over the lessons per day,
// truncated (0 without lessons per day).
qint64 BaseFrequencia(const TAlunoCalculo& aluno);

// Failure by attendance: absences strictly above (100 − PercentualFrequencia)%
// of BaseFrequencia (equality passes). No base, or the student exempt: no
// failure. Calculated in decimal, so a limit that is a whole number is met
// exactly.
bool ReprovadoPorFrequencia(const TAlunoCalculo& aluno, const TPeriodoAno& periodoAno);

class TProcessadorResultadoMedia : public IProcessadorAluno {
public:
    void Processar(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno) override;
};

class TProcessadorResultadoConceito : public IProcessadorAluno {
public:
    void Processar(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno) override;
};

class TProcessadorAlunoFactory {
public:
    // 1 and 3 TProcessadorResultadoMedia, 2 TProcessadorResultadoConceito; any
    // other type raises ETipoAvaliacaoInvalido.
    std::unique_ptr<IProcessadorAluno> CriarProcessador(EnTipoAvaliacao::Valores tipo) const;
};
