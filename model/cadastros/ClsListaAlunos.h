#pragma once
// TListaAlunos: a list of students. Owning by default; a list built to refer
// to students owned elsewhere (the census lists of a class, the filters) is
// created not owning.
#include "ClsAluno.h"
#include "ClsBaseLista.h"

#include <memory>

class TListaAlunos : public TListaBase<TAluno> {
public:
    explicit TListaAlunos(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The first student with the code.
    TAluno* ObterPorCodigo(qint64 codigo) const;
    // Some student's PreMatriculado is 0 ("NÃO").
    bool PossuiNaoPreMatriculado() const;
    // Some student's ResultadoFinal is 5 ("CURSANDO").
    bool PossuiCursando() const;
    // A new list (never null) referring to the students pre-enrolled (1) whose
    // pre-enrolment is in the course.
    std::unique_ptr<TListaAlunos> PreMatriculadosPorCurso(int codigoCurso) const;
};
