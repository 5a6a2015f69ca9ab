#pragma once
// Registers the class logic with the registry of logic objects, so the
// modules that read classes create it on first use.
void RegistrarModulosTurmas();
