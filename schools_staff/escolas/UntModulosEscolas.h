#pragma once
// The school module as the dispatcher opens it (module 3, "Escolas"), and
// the school logic as other modules create it through the registry of logic
// objects.
void RegistrarModulosEscolas();
