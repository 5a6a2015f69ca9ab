#pragma once
// Registers the movement cancellation: its windows behind the student query window.
void RegistrarModulosCancelamento();
