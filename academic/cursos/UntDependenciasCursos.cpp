// The neighbours the program gives the course logic. Each holds its
// module's single logic object for as long as the course logic lives:
// created here when there was none, freed again only then.
#include "IntDependenciasCursos.h"

#include "UntLGCalendarios.h"
#include "UntLGSeries.h"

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

class TSeriesCurso : public ISeriesCurso {
public:
    TSeriesCurso() : m_criada(TLGSeries::Create()) {}

    bool AbrirSerie(EnAcao::Valores acao, TSerie* serie, TCurso& curso, QWidget* pai) override
    {
        return Logica() && Logica()->AbrirCadastro(acao, serie, &curso, pai);
    }
    std::unique_ptr<TSerie> RecuperarSerie(int codigo, TCurso* curso) override
    {
        return Logica() ? Logica()->RecuperarSerie(codigo, curso) : nullptr;
    }
    bool ExcluirSerie(int codigo) override { return Logica() && Logica()->ExcluirSerie(codigo); }
    QStringList ListarSeriesEtapa(int codigoEtapa, int codigoModalidade) override
    {
        return Logica() ? Logica()->ListarSeriesEtapas(codigoEtapa, codigoModalidade) : QStringList();
    }

private:
    static TLGSeries* Logica() { return TLGSeries::Instancia(); }
    // Held only when this object created the series logic.
    std::unique_ptr<TLGSeries> m_criada;
};

}  // namespace

namespace DependenciasCursos {

TDependenciasCursos Criar()
{
    TDependenciasCursos dependencias;
    dependencias.Calendarios = std::make_unique<TCalendariosCurso>();
    dependencias.Series = std::make_unique<TSeriesCurso>();
    // The year closing joins here once it is built; until then the course
    // logic goes without it.
    return dependencias;
}

}
