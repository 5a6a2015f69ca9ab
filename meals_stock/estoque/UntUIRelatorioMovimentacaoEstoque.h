#pragma once
// "Impressão do relatório de controle de estoque": the period, the school and
// the product group of the stock control report, which it prints.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIRelatorioMovimentacaoEstoque;
}
class TEscola;
class TLGMovEstoque;

// Report options asked before a print; nothing is saved.
class TUIRelatorioMovimentacaoEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TUIRelatorioMovimentacaoEstoque(TLGMovEstoque& logica, QWidget* pai = nullptr);
    ~TUIRelatorioMovimentacaoEstoque() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostrarEscola(std::unique_ptr<TEscola> escola);
    void SairData(QWidget* campo);
    void BtnImprimirClick();

    std::unique_ptr<Ui::TUIRelatorioMovimentacaoEstoque> m_ui;
    TLGMovEstoque& m_logica;
    std::unique_ptr<TEscola> m_escola;
};
