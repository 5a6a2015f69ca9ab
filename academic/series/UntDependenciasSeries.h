#pragma once
// What the series, period and discipline logic ask of the course and
// calendar logic objects, in one narrow place: a course without its lists,
// and the school-year settings of a course (its calendar's school days,
// weight, passing percentage and decimal places of grades).
//
// The course and calendar modules answer through here once they are part of
// the program (their registration installs them); until then a course
// cannot be read (null) and the year settings stay as they are. Tests
// install their own answers.
#include "ClsCurso.h"
#include "ClsPeriodoAno.h"

#include <functional>
#include <memory>

namespace DependenciasSeries {

struct TServicos {
    std::function<std::unique_ptr<TCurso>(int codigoCurso)> RecuperarCurso;
    std::function<void(int codigoCurso, TPeriodoAno& periodoAno)> RecuperarPeriodoAnoCurso;
};

// Replaces the answers (an empty function leaves that answer empty).
void Definir(TServicos servicos);

std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso);
void RecuperarPeriodoAnoCurso(int codigoCurso, TPeriodoAno& periodoAno);

}
