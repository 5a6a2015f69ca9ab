// The neighbours the program gives the course logic.
#include "IntDependenciasCursos.h"

namespace DependenciasCursos {

TDependenciasCursos Criar()
{
    // The series, calendar and year-closing modules join here as they are
    // built; until then the course logic goes without them.
    return {};
}

}
