#pragma once
// Registers the minutes logic in the logic registry under "Atas de
// resultados finais".
void RegistrarModulosAtas();
