#pragma once
// The staff logic as other modules create it through the registry of logic
// objects (module 4, "Servidores"): one instance, freed by whoever created it.
void RegistrarModulosServidores();
