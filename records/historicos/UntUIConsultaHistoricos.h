#pragma once
// " Históricos": the school-record query window over the data source
// "HISTORICOS", in the views "PADRÃO" (one row per record, coloured by the
// student's enrolment, with its legend) and "SÉRIES DOS HISTÓRICOS" (one row
// per series entry, where the document-model prints show). Every action asks
// the record logic.
#include "NxqUIConsulta.h"

class QAction;
class TLGHistoricos;

class TUIConsultaHistoricos : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaHistoricos(TLGHistoricos& logica, QWidget* pai = nullptr);
    ~TUIConsultaHistoricos() override;

    static const QString kVisaoSeries;

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    QAction* NovaAcao(const char* nome, const QString& texto);
    // The legend and the model prints the current view shows.
    void AjustarVisao();
    // The prints of the document models of "HISTÓRICOS", rebuilt each time.
    void CriarAcoesModelos();
    void ImprimirModelo(QAction* acao, bool todasSeries);
    void FiltrarMatriculados(const QString& valor);
    void Cadastrar(int acao);

    TLGHistoricos& m_logica;
    QList<QAction*> m_acoesModelos;
};
