#pragma once
// Registers the census export (module 40, the initial census) with the
// module dispatcher and the registry of logic objects.
void RegistrarModulosCenso();
