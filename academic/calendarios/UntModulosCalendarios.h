#pragma once
// The school-calendar module the dispatcher opens (code 1): its query window.
void RegistrarModulosCalendarios();
