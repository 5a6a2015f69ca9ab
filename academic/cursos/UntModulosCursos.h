#pragma once
// The courses module the dispatcher opens ("Cursos"), and the course and
// reader of courses the series logic asks for.
void RegistrarModulosCursos();
