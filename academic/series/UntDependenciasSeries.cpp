#include "UntDependenciasSeries.h"

namespace DependenciasSeries {

namespace {
TServicos& Servicos()
{
    static TServicos servicos;
    return servicos;
}
}

void Definir(TServicos servicos)
{
    Servicos() = std::move(servicos);
}

std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso)
{
    if (codigoCurso <= 0 || !Servicos().RecuperarCurso)
        return nullptr;
    return Servicos().RecuperarCurso(codigoCurso);
}

void RecuperarPeriodoAnoCurso(int codigoCurso, TPeriodoAno& periodoAno)
{
    if (Servicos().RecuperarPeriodoAnoCurso)
        Servicos().RecuperarPeriodoAnoCurso(codigoCurso, periodoAno);
}

}
