#pragma once
// " Movimentação do estoque": the stock query window, the shared query window
// with the module's views (movements, or their items with the totals of the
// items shown), the legend by movement type, and its own actions (entries
// and exits, the stock control report).
#include "NxqUIConsulta.h"

#include <QPointer>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class TGenericListener;
class TLGMovEstoque;
class TUIRelatorioMovimentacaoEstoque;

class TUIConsultaMovEstoque : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaMovEstoque(TLGMovEstoque& logica, QWidget* pai = nullptr);
    ~TUIConsultaMovEstoque() override;

    // Keeps one TIPO filter for a legend entry (0 all, 1 entries, 2 exits).
    void FiltrarTipo(int tipo);
    // Recomputes the totals of the items shown (the totals listener's work).
    void AtualizarTotais();
    // Fires the totals listener.
    void DispararTotais();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Cadastrar(int acao);
    void MostrarPainelTotais();
    void ImprimirRelatorio();

    TLGMovEstoque& m_logica;
    QAction* m_incluirSaida;
    QAction* m_relatorio;
    QGroupBox* m_totais;
    QLabel* m_entradas;
    QLabel* m_saidas;
    QLabel* m_diferenca;
    std::unique_ptr<TGenericListener> m_ouvinte;
    QPointer<TUIRelatorioMovimentacaoEstoque> m_janelaRelatorio;
};
