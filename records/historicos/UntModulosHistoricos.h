#pragma once
// Registers the record logic in the logic registry under the modules
// "Históricos" and "Transferências", which share it.
void RegistrarModulosHistoricos();
