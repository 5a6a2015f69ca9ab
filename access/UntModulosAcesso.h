#pragma once
// The access-control modules the dispatcher opens: the user accounts.
void RegistrarModulosAcesso();
