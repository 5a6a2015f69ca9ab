#pragma once
// "Opções": the sections of the staff record sheet to print. "Imprimir"
// prints with the boxes ticked and the window stays open, so the sheet can
// be printed again with other choices; the pop-up menu ticks or clears
// every box.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIOpcoesRelatorioFichaServidor;
}
class TLGServidores;
struct TSecoesFicha;

// Print options asked before a report; nothing is saved.
class TUIOpcoesRelatorioFichaServidor : public QDialog {
    Q_OBJECT
public:
    TUIOpcoesRelatorioFichaServidor(TLGServidores& logica, qint64 codigoServidor, QWidget* pai = nullptr);
    ~TUIOpcoesRelatorioFichaServidor() override;

    TSecoesFicha Secoes() const;
    // Ticks (true) or clears every box.
    void MarcaItens(bool marcar);

private:
    void BtnImprimirClick();

    std::unique_ptr<Ui::TUIOpcoesRelatorioFichaServidor> m_ui;
    TLGServidores& m_logica;
    qint64 m_codigo;
};
