#include "UntModulosCursos.h"

#include "ClsRegistroModulos.h"
#include "UntColunasCursos.h"
#include "UntDependenciasSeries.h"
#include "UntLGCursos.h"

void RegistrarModulosCursos()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaCursos());
    RegistroModulos::Registrar(EnModulos::ModuloCursos, std::make_unique<THospedeLogica<TLGCursos>>());
    // The series logic reads a course without its lists (to show a series
    // the series search found).
    DependenciasSeries::DefinirLeitorCurso([](int codigoCurso) -> std::unique_ptr<TCurso> {
        if (codigoCurso <= 0)
            return nullptr;
        TUsoCursos cursos;
        auto curso = cursos->RecuperarCurso(codigoCurso, true);
        return curso->Codigo() > 0 ? std::move(curso) : nullptr;
    });
}
