#pragma once
// The meals (38) and meal calculation (39) modules as the program knows
// them: the meals logic in the registry of logic objects, and both modules'
// entries for the dispatcher. Called once from the program's list of modules.
void RegistrarModulosRefeicoes();
