#pragma once
// The school-meals modules as the program knows them: their logic objects in
// the registry of logic objects, and their entries for the dispatcher.
// Called once from the program's list of modules.
void RegistrarModulosMerenda();
// The products (36) and stock (37) logic objects in the registry of logic
// objects, with the school logic they need when its module has not
// registered itself.
void RegistrarLogicasMerenda();
