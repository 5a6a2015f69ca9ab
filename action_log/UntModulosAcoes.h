#pragma once
// Registers the module "Log de ações" with the dispatcher.
void RegistrarModulosAcoes();
