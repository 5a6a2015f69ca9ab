#pragma once
// What the series logic asks of the course logic: a course without its
// lists, to show a series found by the search. The course module builds on
// this one (it hands its series work to the series logic), so the course
// logic answers through here: the program installs it where it wires the
// two modules together. Until then a course cannot be read (null) and the
// series is shown with an empty course.
#include "ClsCurso.h"

#include <functional>
#include <memory>

namespace DependenciasSeries {

using TLeitorCurso = std::function<std::unique_ptr<TCurso>(int codigoCurso)>;

// Replaces the reader (an empty one: no course can be read).
void DefinirLeitorCurso(TLeitorCurso leitor);

std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso);

}
