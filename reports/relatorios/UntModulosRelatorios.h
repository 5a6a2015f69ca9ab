#pragma once
// Registers the report windows with the module dispatcher.
void RegistrarModulosRelatorios();
