#pragma once
// Registers the minutes logic in the logic registry under "Atas de
// resultados finais".
void RegistrarModulosAtas();
// Installs the minutes services in the class logic (apart, since the class
// and student interfaces cannot share a unit).
void InstalarServicosAtasTurmas();
// Installs the module's windows in the minutes logic (UntLGAtasJanelas.cpp).
void InstalarJanelasAtas();
