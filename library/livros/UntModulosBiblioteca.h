#pragma once
// Registers the library module (EnModulos 35, "Livros e empréstimos") with
// the dispatcher and its logic object with the registry of logic objects.
void RegistrarModulosBiblioteca();
