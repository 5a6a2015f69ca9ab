#pragma once
// The staff module at program start: its query grid, its entry in the main
// window (module 4, "Servidores", which opens the staff query window), its
// logic object as other modules create it through the registry of logic
// objects (one instance, freed by whoever created it), and its registration
// and link windows.
void RegistrarModulosServidores();
