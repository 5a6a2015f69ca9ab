/*
 * Ties the name of each minutes layout to a factory that builds it. The tables pair a name with
 * the data that sets one model apart, and RegistrarLayoutsAtas walks them and hands the print
 * logic one factory for each entry. A factory carries its own copy of the model's data, while the
 * record to print reaches it only when a print is asked for. Unified layouts go through a
 * registration of their own, because their factories also take the list of classes and the
 * description of the series.
 */
#include "UntLayoutsAtas.h"

#include "UntCaminhos.h"
#include "UntImpressaoAtaEja.h"
#include "UntImpressaoAtaFundamental.h"
#include "UntImpressaoAtaIntegralCafelda.h"
#include "UntImpressaoAtaMarinco.h"
#include "UntImpressaoAtaUnificada.h"
#include "UntLGImpressaoAtas.h"

namespace {
// The models of the standard layout differ only by their stylesheet.
const struct {
    const char* Classe;
    // Entries with fewer values leave the remaining members to the defaults of
    // TModeloAtaFundamental. The 6ao9 entries turn on the first flag after the stylesheet, and the
    // two Torrilha entries turn on the second.
    TModeloAtaFundamental Modelo;
} kFundamental[] = {
    {"TImpressaoAtaFund1ao5AnoPicoredo", {&CaminhoCssAtaFund1ao5AnoPicoredo}},
    {"TImpressaoAtaFund1ao5AnoCafelda", {&CaminhoCssAtaFund1ao5AnoCafelda}},
    {"TImpressaoAtaFund1ao5AnoFozendra", {&CaminhoCssAtaFund1ao5AnoFozendra}},
    {"TImpressaoAtaFund1ao5AnoQuintelo", {&CaminhoCssAtaFund1ao5AnoQuintelo}},
    {"TImpressaoAtaFund1ao5AnoSerrabel", {&CaminhoCssAtaFund1ao5AnoSerrabel}},
    {"TImpressaoAtaFund1ao5AnoLontravo", {&CaminhoCssAtaFund1ao5AnoLontravo}},
    {"TImpressaoAtaFund1ao5AnoVargelo", {&CaminhoCssAtaFund1ao5AnoVargelo}},
    {"TImpressaoAtaFund1ao5AnoTorrilha", {&CaminhoCssAtaFund1ao5AnoTorrilha, false, true}},
    {"TImpressaoAtaFund6ao9AnoPicoredo", {&CaminhoCssAtaFund6ao9AnoPicoredo, true}},
    {"TImpressaoAtaFund6ao9AnoCafelda", {&CaminhoCssAtaFund6ao9AnoCafelda, true}},
    {"TImpressaoAtaFund6ao9AnoFozendra", {&CaminhoCssAtaFund6ao9AnoFozendra, true}},
    {"TImpressaoAtaFund6ao9AnoQuintelo", {&CaminhoCssAtaFund6ao9AnoQuintelo, true}},
    {"TImpressaoAtaFund6ao9AnoSerrabel", {&CaminhoCssAtaFund6ao9AnoSerrabel, true}},
    {"TImpressaoAtaFund6ao9AnoLontravo", {&CaminhoCssAtaFund6ao9AnoLontravo, true}},
    {"TImpressaoAtaFund6ao9AnoVargelo", {&CaminhoCssAtaFund6ao9AnoVargelo, true}},
    {"TImpressaoAtaFund6ao9AnoTorrilha", {&CaminhoCssAtaFund6ao9AnoTorrilha, true, true}},
};

const struct {
    const char* Classe;
    TModeloAtaMarinco Modelo;
} kMarinco[] = {
    {"TImpressaoAtaFund1ao5AnoMarinco", {&CaminhoCssAtaFund1ao5AnoMarinco, TModeloAtaMarinco::AnosIniciais}},
    {"TImpressaoAtaFund6ao9AnoMarinco", {&CaminhoCssAtaFund6ao9AnoMarinco, TModeloAtaMarinco::AnosFinais}},
    {"TImpressaoAtaFundIntegralMarinco", {&CaminhoCssAtaFundIntegralMarinco, TModeloAtaMarinco::Integral}},
};

const struct {
    const char* Classe;
    TModeloAtaEja Modelo;
} kEja[] = {
    {"TImpressaoAtaEja1e2CicloMarinco", {&CaminhoCssAtaEja1e2CicloMarinco, false}},
    {"TImpressaoAtaEja3e4CicloMarinco", {&CaminhoCssAtaEja3e4CicloMarinco, true}},
};

const struct {
    const char* Classe;
    TCaminhoCss Css;
} kUnificadas[] = {
    {"TImpressaoAtaUnificadaFund1ao5AnoFozendra", &CaminhoCssAtaUnificadaFund1ao5AnoFozendra},
    {"TImpressaoAtaUnificadaFund1ao5AnoQuintelo", &CaminhoCssAtaUnificadaFund1ao5AnoQuintelo},
};

// A layout class with its model's data bound.
template <class TLayout, class TModelo>
void Registrar(const char* classe, const TModelo& modelo)
{
    // The model is captured by value, so the factory does not depend on the argument once this
    // call has returned.
    TLGImpressaoAtas::RegistrarLayout(QString::fromLatin1(classe), [modelo](const TAta& ata, bool previa) {
        return std::make_unique<TLayout>(ata, previa, modelo);
    });
}
}  // namespace

void RegistrarLayoutsAtas()
{
    for (const auto& l : kFundamental)
        Registrar<TImpressaoAtaFundamental>(l.Classe, l.Modelo);
    for (const auto& l : kMarinco)
        Registrar<TImpressaoAtaMarinco>(l.Classe, l.Modelo);
    for (const auto& l : kEja)
        Registrar<TImpressaoAtaEja>(l.Classe, l.Modelo);
    // This layout takes no model data, so it has no table and does not go through Registrar.
    TLGImpressaoAtas::RegistrarLayout(QStringLiteral("TImpressaoAtaFundIntegralCafelda"),
                                      [](const TAta& ata, bool previa) {
                                          return std::make_unique<TImpressaoAtaIntegralCafelda>(ata, previa);
                                      });
    for (const auto& l : kUnificadas)
        TLGImpressaoAtas::RegistrarLayoutUnificado(
            QString::fromLatin1(l.Classe),
            [css = l.Css](const TAta* ata, const TListaAtas& atas, bool previa, const QString& descricao) {
                // The layout keeps a reference to the list, not a copy, so the list has to outlive
                // the layout built here.
                return std::make_unique<TImpressaoAtaUnificada>(ata, atas, previa, descricao, css);
            });
}
