#pragma once
// Installs the year closing as the course logic's "Finalizar período letivo".
void RegistrarModulosFinalizacao();
