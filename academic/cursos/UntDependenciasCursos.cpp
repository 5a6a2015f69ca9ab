// The neighbours the program gives the course logic. Each makes sure its
// module's single logic object exists (created here when there was none) and
// frees it with the course logic only when it created it.
#include "IntDependenciasCursos.h"

#include "UntLGCalendarios.h"
#include "UntLGSeries.h"

namespace {

// The other module may free its logic object while the course logic lives
// (the dispatcher closes the other modules when one opens): each neighbour
// is looked up at every call, created again when it is gone, and freed at
// the end only when the one this object created is still the one alive.

class TCalendariosCurso : public ICalendariosCurso {
public:
    TCalendariosCurso() { Logica(); }
    std::unique_ptr<TCalendario> LocalizarCalendario(QWidget* pai) override
    {
        return Logica().LocalizarCalendarioEscola(0, QString(), QStringLiteral("Localizar calendário escolar"), pai);
    }
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo) override
    {
        return Logica().RecuperarCalendarioCompleto(codigo);
    }

private:
    TLGCalendarios& Logica() { return *m_logica.Criar(); }
    TDependencia<TLGCalendarios> m_logica;
};

class TSeriesCurso : public ISeriesCurso {
public:
    TSeriesCurso() { Logica(); }
    bool AbrirSerie(EnAcao::Valores acao, TSerie* serie, TCurso& curso, QWidget* pai) override
    {
        return Logica().AbrirCadastro(acao, serie, &curso, pai);
    }
    std::unique_ptr<TSerie> RecuperarSerie(int codigo, TCurso* curso) override
    {
        return Logica().RecuperarSerie(codigo, curso);
    }
    bool ExcluirSerie(int codigo) override { return Logica().ExcluirSerie(codigo); }
    QStringList ListarSeriesEtapa(int codigoEtapa, int codigoModalidade) override
    {
        return Logica().ListarSeriesEtapas(codigoEtapa, codigoModalidade);
    }

private:
    TLGSeries& Logica() { return *m_logica.Criar(); }
    TDependencia<TLGSeries> m_logica;
};

std::function<std::unique_ptr<IFinalizacaoCurso>()>& FabricaFinalizacao()
{
    static std::function<std::unique_ptr<IFinalizacaoCurso>()> fabrica;
    return fabrica;
}

}  // namespace

namespace DependenciasCursos {

void DefinirFinalizacao(std::function<std::unique_ptr<IFinalizacaoCurso>()> fabrica)
{
    FabricaFinalizacao() = std::move(fabrica);
}

TDependenciasCursos Criar()
{
    TDependenciasCursos dependencias;
    dependencias.Calendarios = std::make_unique<TCalendariosCurso>();
    dependencias.Series = std::make_unique<TSeriesCurso>();
    // The year closing, once its module has registered itself.
    if (FabricaFinalizacao())
        dependencias.Finalizacao = FabricaFinalizacao()();
    return dependencias;
}

}
