#pragma once
// " Servidores": the staff query window on the shared query window. Four
// views (every staff member, one row per school link, the initial census's
// teachers and its other staff), a school box for the views with schools,
// the link and census legends that filter the grid, the birthday filters by
// month, and the prints: the grid, the record sheet of the current row, and
// each document model of the staff module for the current row or for every
// row the filters leave. Including, changing and viewing open the staff
// registration; deleting asks with the name.
#include "NxqUIConsulta.h"

#include <memory>

class QComboBox;
class QLabel;
class TLGServidores;
class TListaModelosDocumentos;

class TUIConsultaServidores : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaServidores(TLGServidores& logica, QWidget* pai = nullptr);
    ~TUIConsultaServidores() override;

    // What the view needs once it is open: its legend, the print entries of
    // the document models, the school box.
    void PrepararVisao();
    QComboBox* CboEscolas() const { return m_cboEscolas; }
    // The school box refilled for the view, keeping its school when it is
    // still there; hidden while it holds at most one school.
    void PreencherEscolas();
    // After an inclusion, change or deletion: the school box, the grid with
    // its school filter, the Filtros check mark.
    void Atualizar();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    qint64 CodigoAtual() const;
    void Rodar(const QString& operacao, const std::function<void()>& acao);
    void CriarMenus();
    void MontarLegendaVisao();
    void CarregarModelos();
    void AjustarImpressao();
    void VisaoEscolhida();
    void EscolaEscolhida();
    void ImprimirModelo(int codigo, bool todos);
    void ImprimirFicha();
    void Todos();

    TLGServidores& m_logica;
    QLabel* m_lblEscolas;
    QComboBox* m_cboEscolas;
    QMenu* m_menuImprimir;
    QMenu* m_menuExibir;
    QAction* m_imprimirFicha;
    QAction* m_pmiImprimirFicha;
    QList<QAction*> m_acoesModelos;
    std::unique_ptr<TListaModelosDocumentos> m_modelos;
};
