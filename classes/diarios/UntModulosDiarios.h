#pragma once
// Installs the class-diary import into the class logic, which opens its
// window, reads diaries' grades through it and frees it.
void RegistrarModulosDiarios();
