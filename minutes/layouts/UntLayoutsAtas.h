#pragma once
// Registers every minutes layout in the print logic under its class name;
// the program does it at start, after the minutes module.
void RegistrarLayoutsAtas();
