#pragma once
// Checks of a package file made before the platform's loader sees it: the
// loader blocks forever on a pipe and maps a damaged library as it is, and a
// library cut short kills the process (SIGBUS) when the loader touches a part
// the file no longer holds.
#include <QString>

namespace ArquivoPacote {

// Empty when the file may be given to the loader; otherwise why not, for
// the user.
QString Problema(const QString& Caminho);

}
