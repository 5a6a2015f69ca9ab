#pragma once
// TLGImpressaoHistoricos: a record or transfer printed in the layout of the
// course's record model. Each model's layout registers a factory here; the
// print creates it, prints, frees it, and turns the limit refusals that
// model's layout may raise into the warning the user reads. A model whose
// layout is not registered yet says so and prints nothing.
#include "EnumModeloHistorico.h"
#include "UntLGHistoricos.h"

#include <functional>
#include <memory>

// One layout of a record model, built for one print.
class ILayoutHistorico {
public:
    virtual ~ILayoutHistorico() = default;
    // Checks the layout's limits (raising the refusals of
    // UntExcecoesHistoricos.h) before building and opening the document.
    virtual void Imprimir() = 0;
};

class TLGImpressaoHistoricos {
public:
    using TFabricaLayout = std::function<std::unique_ptr<ILayoutHistorico>(const TLGHistoricos::TImpressao&)>;
    // Installs (or, empty, removes) the layout of a model.
    static void RegistrarLayout(EnModeloHistorico::Valores modelo, TFabricaLayout fabrica);
    static bool LayoutRegistrado(EnModeloHistorico::Valores modelo);

    // Model 0 or an unknown value prints nothing and says nothing. Any error
    // but the model's limit refusals goes to the caller.
    static void ImprimirHistorico(const TLGHistoricos::TImpressao& impressao);
};
