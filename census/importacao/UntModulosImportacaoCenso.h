#pragma once
// Registers the census import (module 42) with the module dispatcher and
// the registry of logic objects.
void RegistrarModulosImportacaoCenso();
