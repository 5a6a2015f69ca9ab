#pragma once
// " Refeições": the meals query window, the shared query window with the
// module's own actions (include, change, view and delete a meal record) and
// the quarterly meals statement of the selected record.
#include "EnumAcao.h"
#include "NxqUIConsulta.h"

class QAction;
class TLGRefeicoes;

class TUIConsultaRefeicoes : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaRefeicoes(TLGRefeicoes& logica, QWidget* pai = nullptr);

    // "Impressão do relatório de refeições": the statement of the selected row.
    void ImprimirRelatorio();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    void Cadastrar(EnAcao::Valores acao);

    TLGRefeicoes& m_logica;
    QAction* m_relatorio;
};
