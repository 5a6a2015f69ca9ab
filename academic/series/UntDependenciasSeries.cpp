/*
 * Holds one replaceable course reader for the whole program.
 */
#include "UntDependenciasSeries.h"

namespace DependenciasSeries {

namespace {
TLeitorCurso& Leitor()
{
    // Built on first use, so a reader can be installed during static initialisation too.
    static TLeitorCurso leitor;
    return leitor;
}
}

void DefinirLeitorCurso(TLeitorCurso leitor)
{
    Leitor() = std::move(leitor);
}

std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso)
{
    if (codigoCurso <= 0 || !Leitor())
        return nullptr;
    return Leitor()(codigoCurso);
}

}
