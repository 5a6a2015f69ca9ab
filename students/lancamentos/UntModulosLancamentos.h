#pragma once
// Installs the grade windows where the class module and the student dialog
// ask for them.
void RegistrarModulosLancamentos();
