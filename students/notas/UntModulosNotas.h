#pragma once
// Installs what the grade logic asks of the class logic (TurmasNotas): the
// program calls it once at start-up, with the other modules' registrations.
void RegistrarModulosNotas();
