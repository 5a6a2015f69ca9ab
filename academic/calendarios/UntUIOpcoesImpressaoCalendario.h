#pragma once
// "Opções" of the calendar print: portrait or landscape, and the event types
// whose dates the summary lists. On OK the unchecked types leave the list
// (which frees them) and the calendar takes the layout.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIOpcoesImpressaoCalendario;
}
class TCalendario;
class TListaTiposEventos;

// Print options asked before a print; nothing is saved, so it is not a registration dialog.
class TUIOpcoesImpressaoCalendario : public QDialog {
    Q_OBJECT
public:
    TUIOpcoesImpressaoCalendario(TListaTiposEventos& tipos, TCalendario& calendario, QWidget* pai = nullptr);
    ~TUIOpcoesImpressaoCalendario() override;

private:
    void BtnOkClick();

    std::unique_ptr<Ui::TUIOpcoesImpressaoCalendario> m_ui;
    TListaTiposEventos& m_tipos;
    TCalendario& m_calendario;
};
