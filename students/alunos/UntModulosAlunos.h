#pragma once
// The student module as the dispatcher opens it (module 10, "Alunos"), and
// the student logic as other modules create it through the registry of
// logic objects.
void RegistrarModulosAlunos();
