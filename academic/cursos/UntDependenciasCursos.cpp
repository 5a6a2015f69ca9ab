// The neighbours the program gives the course logic. Each holds its
// module's single logic object for as long as the course logic lives:
// created here when there was none, freed again only then.
#include "IntDependenciasCursos.h"

#include "UntLGCalendarios.h"

namespace {

class TCalendariosCurso : public ICalendariosCurso {
public:
    std::unique_ptr<TCalendario> LocalizarCalendario(QWidget* pai) override
    {
        return m_calendarios->LocalizarCalendarioEscola(0, QString(), QStringLiteral("Localizar calendário escolar"),
                                                        pai);
    }
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo) override
    {
        return m_calendarios->RecuperarCalendarioCompleto(codigo);
    }

private:
    TUsoCalendarios m_calendarios;
};

}  // namespace

namespace DependenciasCursos {

TDependenciasCursos Criar()
{
    TDependenciasCursos dependencias;
    dependencias.Calendarios = std::make_unique<TCalendariosCurso>();
    // The series and year-closing modules join here as they are built; until
    // then the course logic goes without them.
    return dependencias;
}

}
