#pragma once
// Temporary, seen only by the data layer's two units that still call the
// lost-connection window by name (core/CMakeLists.txt points them here): the
// call reaches the handler the program installs, without any window in the
// core. Removed when the data layer reports through its own hook.
#include "UntConexaoPerdida.h"

static inline void TratarConexaoPerdida()
{
    ConexaoPerdida::Avisar();
}
