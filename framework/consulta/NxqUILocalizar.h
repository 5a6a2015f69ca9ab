#pragma once
// The search window "Localizar": while the user types, moves the grid's
// current row to the first row whose value in the chosen column matches the
// text (its beginning, or the whole value with "Coincidir campo inteiro"),
// ignoring letter case; a blank text looks for a null value. It never filters.
#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizar;
}
class TGerenciadorFiltros;

// A search prompt of the query windows; it saves nothing.
class TUILocalizar : public QDialog {
    Q_OBJECT
public:
    TUILocalizar(TGerenciadorFiltros* gerenciador, QWidget* pai = nullptr);
    ~TUILocalizar() override;

    // Fills the column box and chooses the title (none when it is not there).
    void Preencher(const QStringList& titulos, const QString& titulo);

    void EdtValorChange();
    void CboNomeColunaClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::unique_ptr<Ui::TUILocalizar> ui;
    TGerenciadorFiltros* m_gerenciador;
};
