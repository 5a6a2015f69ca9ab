#pragma once
// The progress window of long operations (grid export, census exchange,
// student operations): a caption, a task text, a bar and "Cancelar". There is
// one for the whole program, held in one shared reference, so two never
// coexist; its cancel flag is what every step of the work reads.
// TLGProgresso drives it for callers that only need start, step and finish.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIProgresso;
}
class QLabel;
class QProgressBar;
class QPushButton;

// A progress box for long work.
class TUIProgresso : public QDialog {
    Q_OBJECT
public:
    // The shared window, or null between operations.
    static TUIProgresso* Instancia();
    // Creates the shared window (freeing one left over) and returns it.
    static TUIProgresso* Criar(QWidget* pai = nullptr);
    // Frees the shared window and clears the reference; nothing without one.
    static void Liberar();

    ~TUIProgresso() override;

    QLabel* LblNomeModulo() const;
    QLabel* LblTarefa() const;
    QLabel* ImgIconeModulo() const;
    QProgressBar* PgrExportacao() const;
    QPushButton* BbtnCancelar() const;

    bool Cancelado() const { return m_cancelado; }
    void SetCancelado(bool cancelado) { m_cancelado = cancelado; }
    // Sets the cancel flag and hides the window; the work stops at its next step.
    void BbtnCancelarClick();

protected:
    // Clears the cancel flag.
    void showEvent(QShowEvent* evento) override;

private:
    explicit TUIProgresso(QWidget* pai);

    std::unique_ptr<Ui::TUIProgresso> ui;
    bool m_cancelado = false;
};

namespace TLGProgresso {
// Makes this window the program's progress (IProgresso), the one the outputs
// and every long operation drive.
void Instalar();
// With the window: a maximum above 0 becomes the bar's maximum; caption,
// header and task text are set. Without it and with a maximum above 0: the
// window is created (no icon), set, shown and painted at once. Otherwise
// nothing happens.
void Iniciar(int maximo, const QString& titulo, const QString& mensagem);
// Advances the bar, lets pending events run (so "Cancelar" can be pressed)
// and raises OperacaoCanceladaException "cancelado" when it was. Nothing
// without the window.
void Incrementar(int passo = 1);
// Closes and frees the window; nothing without it.
void Finalizar();
}
