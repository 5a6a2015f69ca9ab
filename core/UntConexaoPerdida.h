#pragma once
// The lost connection as the core sees it: the program installs who tells
// the user (the lost-connection window of the window layer); the core only
// reports, once per run, and asks the program to end.
// Temporary: the data layer reports through here until its own hook
// (SetAoPerderConexao) replaces it.
#include <functional>

namespace ConexaoPerdida {
void SetTratador(std::function<void()> tratador);
// Once per run: the installed handler, then no further message box and the
// program asked to end.
void Avisar();
}
