#pragma once
// "Cursos": the query window of the courses module, a configuration of the
// shared query window with the course's own actions (include, change, view,
// delete) and the closing of an academic period for the selected course.
// Closing the window frees the course logic.
#include "NxqUIConsulta.h"

class TLGCursos;

class TUIConsultaCursos : public TUIConsulta {
    Q_OBJECT
public:
    TUIConsultaCursos(TLGCursos& logica, QWidget* pai = nullptr);
    ~TUIConsultaCursos() override;

    // Enables the closing of a period by the tools permission and the
    // user's permission for it; after Configurar.
    void HabilitarFinalizacao();
    void ActFinalizarPeriodoLetivoExecute();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    int CodigoAtual() const;

    TLGCursos& m_logica;
    QAction* m_finalizar;
    QAction* m_finalizarSelecionado;
};
