// Every layout refused through the record print, without the database
// engine in the process: LeakSanitizer, on in this binary, fails it when a
// refused layout leaves anything behind.
#include "ClsImpressaoHistoricoEjaFozendra.h"
#include "ClsImpressaoHistoricoEjaMarinco.h"
#include "ClsImpressaoHistoricoFundamentalCafelda.h"
#include "ClsImpressaoHistoricoFundamentalCafelda1ao5Ano.h"
#include "ClsImpressaoHistoricoFundamentalFozendra.h"
#include "ClsImpressaoHistoricoFundamentalIntMarinco.h"
#include "ClsImpressaoHistoricoFundamentalMarinco.h"
#include "ClsImpressaoHistoricoFundamentalPicoredo.h"
#include "ClsImpressaoHistoricoFundamentalQuintelo.h"
#include "ClsImpressaoHistoricoFundamentalSerrabel.h"
#include "ClsImpressaoHistoricoFundamentalTorrilha.h"
#include "DialogosTeste.h"
#include "IntDialogos.h"

#include <gtest/gtest.h>

namespace {

// Registers a factory that builds Layout for one model, with default options and empty lookups.
// The class comes from the template argument and the lambda captures nothing, so the factory
// refers to no local of this call when it runs later.
template <class Layout>
void Registrar(EnModeloHistorico::Valores modelo)
{
    // No lookups: nothing here reaches the database.
    TLGImpressaoHistoricos::RegistrarLayout(modelo, [](const TLGHistoricos::TImpressao& impressao) {
        // Each call builds a new layout whose only owner is the returned unique_ptr, so dropping
        // that pointer destroys the layout, whether it was printed or refused.
        return std::make_unique<Layout>(impressao, TOpcoesLayoutHistorico(), TConsultasLayoutHistorico());
    });
}

}  // namespace

// A plain TEST, with no fixture to set up or tear down, so the body fills the registry and has to
// empty it again at its end.
TEST(MemoriaLayouts, LayoutRecusadoNadaDeixaParaTras)
{
    using M = EnModeloHistorico::Valores;
    Registrar<TImpressaoHistoricoFundamentalPicoredo>(M::ModeloFundamentalPicoredo);
    Registrar<TImpressaoHistoricoFundamentalCafelda>(M::ModeloFundamentalCafelda);
    Registrar<TImpressaoHistoricoFundamentalCafelda1ao5Ano>(M::ModeloFundamentalCafelda1ao5Ano);
    Registrar<TImpressaoHistoricoFundamentalFozendra>(M::ModeloFundamentalFozendra);
    Registrar<TImpressaoHistoricoFundamentalTorrilha>(M::ModeloFundamentalTorrilha);
    Registrar<TImpressaoHistoricoFundamentalMarinco>(M::ModeloFundamentalMarinco);
    Registrar<TImpressaoHistoricoFundamentalIntMarinco>(M::ModeloFundamentalMarincoInt);
    Registrar<TImpressaoHistoricoFundamentalQuintelo>(M::ModeloFundamentalQuintelo);
    Registrar<TImpressaoHistoricoFundamental8Serrabel>(M::ModeloFundamentalSerrabel8Anos);
    Registrar<TImpressaoHistoricoFundamental9Serrabel>(M::ModeloFundamentalSerrabel9Anos);
    Registrar<TImpressaoHistoricoEjaFozendra>(M::ModeloEjaFozendra);
    Registrar<TImpressaoHistoricoEja1e2CicloMarinco>(M::ModeloEjaMarinco1e2Ciclo);
    Registrar<TImpressaoHistoricoEja3e4CicloMarinco>(M::ModeloEjaMarinco3e4Ciclo);
    Registrar<TImpressaoHistoricoEjaSerrabel>(M::ModeloEjaSerrabel);

    // 30 disciplines in one series: above every model's limit.
    THistorico historico;
    historico.SetQuantidadeSeries(9);
    historico.SetExibirPrimeiraSerie(true);
    auto serie = std::make_unique<TSerieHistorico>();
    serie->SetCodigoOrdem(1);
    serie->SetImprimeSerie(true);
    // All 30 go into the one series, with codes 1 to 30 and distinct names, so none of them can be
    // merged with another and bring the count under a limit.
    for (int d = 0; d < 30; ++d) {
        auto disciplina = std::make_unique<TDisciplinaHistorico>();
        disciplina->SetCodigoDisciplinaHistorico(d + 1);
        disciplina->SetNomeDisciplinaHistorico(QStringLiteral("DISCIPLINA %1").arg(d));
        serie->ListaDisciplinasHistorico()->Adiciona(std::move(disciplina));
    }
    // The record owns the series from here on and is a local of the test, so one record serves
    // every print and is destroyed with its disciplines when the test ends.
    historico.ListaSeriesHistorico()->Adiciona(std::move(serie));
    // The numbers of the 14 models registered above; a model added to one list has to be added to
    // the other.
    const QList<int> modelos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int modelo : modelos) {
        // The messages are compared as a whole list below, so those of the model before must go
        // first.
        Dialogos::LimparExibidos();
        TLGHistoricos::TImpressao impressao;
        impressao.Historico = &historico;
        impressao.Modelo = M(modelo);
        // The refusal has to reach the user as a dialog and never the caller as an exception; the
        // message is checked next.
        EXPECT_NO_THROW(TLGImpressaoHistoricos::ImprimirHistorico(impressao)) << modelo;
        // Equality with a list of one also fails when the message is shown twice or another comes
        // with it.
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("O documento possui mais disciplinas do que o limite que pode "
                                                          "ser impresso.")})
            << modelo;
    }
    // An empty function takes the place of each factory, so no later test in this process prints
    // through the ones registered here.
    for (int modelo : modelos)
        TLGImpressaoHistoricos::RegistrarLayout(M(modelo), {});
}
