#pragma once
// The settings module the dispatcher opens: the settings window.
void RegistrarModulosConfiguracoes();
