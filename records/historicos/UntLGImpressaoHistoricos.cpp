/*
 * Keeps one layout factory per record model in a map keyed by the model's number, and prints a
 * record by looking up its factory, building the layout and running it. A refusal raised on the
 * way is checked against the limits set for that model and becomes a single warning. Registration
 * has to come before printing, since a model with no factory gets only a notice.
 */
#include "UntLGImpressaoHistoricos.h"

#include "ClsMensagem.h"
#include "UntExcecoesHistoricos.h"

#include <QMap>

namespace {
// The refusals each model's layout raises and the print turns into warnings.
enum EnLimite { Z = 1, I = 2, S = 4, D = 8, T = 16 };

// The mask decides which refusals become warnings. The Serrabel 9 Anos model has no Z, so an
// order-zero refusal there is rethrown, while the 8 Anos model shows it as a warning.
int LimitesDoModelo(EnModeloHistorico::Valores modelo)
{
    switch (modelo) {
    case EnModeloHistorico::ModeloFundamentalPicoredo:
    case EnModeloHistorico::ModeloFundamentalCafelda1ao5Ano:
    case EnModeloHistorico::ModeloFundamentalTorrilha:
    case EnModeloHistorico::ModeloFundamentalSerrabel8Anos:
        return Z | I | S | D | T;
    case EnModeloHistorico::ModeloFundamentalSerrabel9Anos:
        return I | S | D | T;
    case EnModeloHistorico::ModeloEjaMarinco1e2Ciclo:
    case EnModeloHistorico::ModeloEjaMarinco3e4Ciclo:
    case EnModeloHistorico::ModeloEjaLontravo:
        return Z | I | S | D;
    default:
        return D | T;
    }
}

QMap<int, TLGImpressaoHistoricos::TFabricaLayout>& Layouts()
{
    // Built on first use, so a layout may register during static initialization of another source
    // file.
    static QMap<int, TLGImpressaoHistoricos::TFabricaLayout> layouts;
    return layouts;
}

// Prints, and shows the warning of a refusal the model's layout may raise;
// other refusals go on.
template <class Excecao>
bool Avisar(const std::exception& erro, int limites, EnLimite limite, const char* aviso)
{
    // Both tests must pass: the model allows this limit and the error is of this type or derived
    // from it.
    if (!(limites & limite) || !dynamic_cast<const Excecao*>(&erro))
        return false;
    TMensagem::Aviso(QString::fromUtf8(aviso));
    return true;
}
}  // namespace

void TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::Valores modelo, TFabricaLayout fabrica)
{
    if (fabrica)
        Layouts().insert(int(modelo), std::move(fabrica));
    else
        Layouts().remove(int(modelo));
}

bool TLGImpressaoHistoricos::LayoutRegistrado(EnModeloHistorico::Valores modelo)
{
    return Layouts().contains(int(modelo));
}

void TLGImpressaoHistoricos::ImprimirHistorico(const TLGHistoricos::TImpressao& impressao)
{
    const int modelo = int(impressao.Modelo);
    // Checked before the map, so that model 0 leaves silently instead of showing the notice for a
    // missing layout.
    if (modelo < 1 || modelo > 15)
        return;
    if (!Layouts().contains(modelo)) {
        TMensagem::Aviso(QStringLiteral("O modelo de histórico '%1' ainda não está disponível nesta versão do sistema.")
                             .arg(EnModeloHistorico::ToStr(impressao.Modelo)));
        return;
    }
    const int limites = LimitesDoModelo(impressao.Modelo);
    try {
        // The factory runs inside the try, so refusals raised while building the layout are
        // handled like those raised while printing.
        const std::unique_ptr<ILayoutHistorico> layout = Layouts().value(modelo)(impressao);
        if (layout)
            layout->Imprimir();
    } catch (const std::exception& erro) {
        // The chain stops at the first match, so at most one warning appears.
        const bool avisado =
            Avisar<SerieOrdemZeroException>(erro, limites, Z,
                                            "O documento possui uma série com a ordem anterior à 1ª. Não é possível "
                                            "imprimir no modelo atual do curso.")
            || Avisar<SerieOrdemIncorretaException>(erro, limites, I,
                                                    "O documento possui uma ou mais séries com a ordem inválida para o "
                                                    "modelo.")
            || Avisar<QtdeSeriesSuperiorException>(erro, limites, S,
                                                   "O documento possui mais séries do que o limite que pode ser "
                                                   "impresso.")
            || Avisar<QtdeDisciplinasSuperiorException>(erro, limites, D,
                                                        "O documento possui mais disciplinas do que o limite que pode "
                                                        "ser impresso.")
            || Avisar<QtdeDisciplinasTransfSuperiorException>(erro, limites, T,
                                                              "O documento possui mais disciplinas na transferência do "
                                                              "que o limite que pode ser impresso.");
        if (!avisado)
            throw;
    }
}
