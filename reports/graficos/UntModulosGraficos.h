#pragma once
// Registers the six chart modules (EnModulos 24 to 29) with the dispatcher.
void RegistrarModulosGraficos();
