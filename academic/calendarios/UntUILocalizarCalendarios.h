#pragma once
// "Localizar": the search dialog that hands one calendar, fully loaded, to
// another module. Every change of the typed text narrows the list to the
// calendars whose school year or title contains it; Up and Down move the
// list from the text field; OK or a double-click chooses.
#include "ClsCalendario.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarCalendarios;
}
class QAbstractItemModel;
class QIdentityProxyModel;
class TLGCalendarios;

// A chooser: it picks a calendar and saves nothing, so it is not a registration dialog.
class TUILocalizarCalendarios : public QDialog {
    Q_OBJECT
public:
    // `modelo` is the search's data source (the calendar logic's).
    TUILocalizarCalendarios(TLGCalendarios& logica, QAbstractItemModel* modelo, const QString& titulo,
                            QWidget* pai = nullptr);
    ~TUILocalizarCalendarios() override;

    // The chosen calendar, handed over (null when none was chosen).
    std::unique_ptr<TCalendario> Escolhido() { return std::move(m_escolhido); }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int CodigoAtual() const;
    void BtnOkClick();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnVisualizarClick();

    std::unique_ptr<Ui::TUILocalizarCalendarios> m_ui;
    TLGCalendarios& m_logica;
    QIdentityProxyModel* m_titulos;
    std::unique_ptr<TCalendario> m_escolhido;
};
