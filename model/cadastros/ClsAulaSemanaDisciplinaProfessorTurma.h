#pragma once
// TAulaSemanaDisciplinaProfessorTurma: the lessons a teacher gives in one
// discipline of a class on one weekday. Held by the discipline-teacher link
// (and by a staff member's AulasTurmas), in an owning list.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumDiaSemana.h"

class TAulaSemanaDisciplinaProfessorTurma : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoProfessor)  // staff key (column CODIGOSERVIDOR)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoDisciplina)
    VELKOR_CAMPO(EnDiaSemana::Valores, DiaSemana)
    VELKOR_CAMPO(int, AulasDiaSemana)
    VELKOR_CAMPO(EnAcoes, Acao)  // what the class save does with the entry
};

class TListaAulasDisciplinaProfessorTurma : public TListaBase<TAulaSemanaDisciplinaProfessorTurma> {
public:
    explicit TListaAulasDisciplinaProfessorTurma(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The first entry of the weekday; null when none.
    TAulaSemanaDisciplinaProfessorTurma* PorDiaSemana(EnDiaSemana::Valores dia) const;
    // The lessons of the week: the sum of AulasDiaSemana.
    int TotalAulas() const;
};
