#pragma once
// Installs the layouts of record models 1 to 7 in the record print.
void RegistrarLayoutsHistorico();
