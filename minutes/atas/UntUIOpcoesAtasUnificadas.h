#pragma once
// "Opções de impressão": the unified print of the years-1-to-5 minutes of a
// school and course. Shows the school year, school and course of the record
// and asks for the words that describe the series ("1ª à 4ª série", "1° ao
// 5° ano" or any other); Imprimir lists the minutes (the final ones, or the
// previews of the open classes) and prints them, closing with OK when they
// were printed.
#include "EnumModeloAta.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUIOpcoesAtasUnificadas;
}
class TAta;
class TLGAtas;

// Print options of the unified minutes; nothing is saved.
class TUIOpcoesAtasUnificadas : public QDialog {
    Q_OBJECT
public:
    TUIOpcoesAtasUnificadas(TLGAtas& logica, TAta& ata, EnModeloAta::Valores modelo, bool previa,
                            QWidget* pai = nullptr);
    ~TUIOpcoesAtasUnificadas() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void PreencherDados();
    void RbtSeriesIniciaisClick();
    void RbtAnosIniciaisClick();
    void BtnImprimirClick();

    std::unique_ptr<Ui::TUIOpcoesAtasUnificadas> m_ui;
    TLGAtas& m_logica;
    TAta& m_ata;
    EnModeloAta::Valores m_modelo;
    bool m_previa;
    bool m_preenchido = false;
};
