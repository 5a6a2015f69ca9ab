/*
 * Ties each record model to the layout class that prints it. A file-local template gives
 * TLGImpressaoHistoricos one factory per model, and the public function applies it to fifteen
 * pairs of class and model. Registration builds no layout: a factory makes a fresh one from the
 * print data it is called with.
 */
#include "UntRegistroLayoutsHistorico.h"

#include "ClsImpressaoHistoricoEjaFozendra.h"
#include "ClsImpressaoHistoricoEjaLontravo.h"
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

namespace {
// Each print reads the settings as they are at that moment.
template <class Layout>
void Registrar(EnModeloHistorico::Valores modelo)
{
    // The lambda captures nothing, so it can be kept after Registrar returns. Options and lookups
    // are fetched inside its body; fetched outside and captured, they would stay frozen at
    // registration time.
    TLGImpressaoHistoricos::RegistrarLayout(modelo, [](const TLGHistoricos::TImpressao& impressao) {
        return std::make_unique<Layout>(impressao, TOpcoesLayoutHistorico::DasConfiguracoes(),
                                        TConsultasLayoutHistorico::DaLogica());
    });
}
}  // namespace

// The compiler cannot check that a class belongs to its model, so a crossed pair would still build
// and print the wrong page. TesteLayouts::Layout repeats these pairs in a switch, so a new model
// needs a line in both.
void RegistrarLayoutsHistorico()
{
    Registrar<TImpressaoHistoricoFundamentalPicoredo>(EnModeloHistorico::ModeloFundamentalPicoredo);
    Registrar<TImpressaoHistoricoFundamentalCafelda>(EnModeloHistorico::ModeloFundamentalCafelda);
    Registrar<TImpressaoHistoricoFundamentalCafelda1ao5Ano>(EnModeloHistorico::ModeloFundamentalCafelda1ao5Ano);
    Registrar<TImpressaoHistoricoFundamentalFozendra>(EnModeloHistorico::ModeloFundamentalFozendra);
    Registrar<TImpressaoHistoricoFundamentalTorrilha>(EnModeloHistorico::ModeloFundamentalTorrilha);
    Registrar<TImpressaoHistoricoFundamentalMarinco>(EnModeloHistorico::ModeloFundamentalMarinco);
    Registrar<TImpressaoHistoricoFundamentalIntMarinco>(EnModeloHistorico::ModeloFundamentalMarincoInt);
    Registrar<TImpressaoHistoricoFundamentalQuintelo>(EnModeloHistorico::ModeloFundamentalQuintelo);
    // The digit in the class name has to agree with the one in the model.
    Registrar<TImpressaoHistoricoFundamental8Serrabel>(EnModeloHistorico::ModeloFundamentalSerrabel8Anos);
    Registrar<TImpressaoHistoricoFundamental9Serrabel>(EnModeloHistorico::ModeloFundamentalSerrabel9Anos);
    Registrar<TImpressaoHistoricoEjaFozendra>(EnModeloHistorico::ModeloEjaFozendra);
    Registrar<TImpressaoHistoricoEja1e2CicloMarinco>(EnModeloHistorico::ModeloEjaMarinco1e2Ciclo);
    Registrar<TImpressaoHistoricoEja3e4CicloMarinco>(EnModeloHistorico::ModeloEjaMarinco3e4Ciclo);
    Registrar<TImpressaoHistoricoEjaSerrabel>(EnModeloHistorico::ModeloEjaSerrabel);
    Registrar<TImpressaoHistoricoEjaLontravo>(EnModeloHistorico::ModeloEjaLontravo);
}
