#include "UntModulosCursos.h"

#include "ClsRegistroModulos.h"
#include "UntColunasCursos.h"
#include "UntDependenciasSeries.h"
#include "UntLGCursos.h"
#include "UntUIConsultaCursos.h"

namespace {

class THospedeCursos : public THospedeModulo {
public:
    void Abrir() override
    {
        // With the window open only the missing neighbours are created again.
        TLGCursos& cursos = TLGCursos::Criar();
        if (!cursos.JanelaConsulta())
            cursos.AbrirConsulta();
    }
    void Fechar(EnModulos::Valores) override
    {
        // Closing the query window frees the logic; without a window it goes
        // directly.
        if (TLGCursos* cursos = TLGCursos::Instancia())
            cursos->FecharConsulta();
        TLGCursos::Liberar();
    }
};

}  // namespace

void RegistrarModulosCursos()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaCursos());
    RegistroModulos::Registrar(EnModulos::ModuloCursos, std::make_unique<THospedeCursos>());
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
