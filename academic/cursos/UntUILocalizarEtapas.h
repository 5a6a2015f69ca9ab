#pragma once
// "Localizar etapa": chooses a teaching stage, with its teaching level and
// modality, for a course. The list narrows as the user types.
#include "ClsItemVinculoEscola.h"

#include <QDialog>

#include <memory>

class TLGCursos;
class TPesquisaGrade;

namespace Ui {
class TUILocalizarEtapas;
}

// A chooser: it picks a census stage and saves nothing, so it is not a registration dialog.
class TUILocalizarEtapas : public QDialog {
    Q_OBJECT
public:
    TUILocalizarEtapas(TLGCursos& logica, const QString& titulo, QWidget* pai = nullptr);
    ~TUILocalizarEtapas() override;

    // The chosen stage, handed to the caller (null when none).
    std::unique_ptr<TEtapaEscola> TomarEtapa() { return std::move(m_etapa); }

private:
    void BtnOkClick();

    std::unique_ptr<Ui::TUILocalizarEtapas> m_ui;
    TLGCursos& m_logica;
    TPesquisaGrade* m_pesquisa;
    std::unique_ptr<TEtapaEscola> m_etapa;
};
