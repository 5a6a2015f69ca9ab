#pragma once
// Installs the enrolment and pre-enrolment windows into the student logic
// and the relocation window into the class logic (after both registered).
void RegistrarModulosMatricula();
