#pragma once
// The query window of the school calendars: every calendar over the data
// source "CALENDARIOS", which the database event of that name refreshes, so
// the grid follows the changes of every workstation. Adding, changing and
// viewing open the registration dialog; deleting asks first.
#include "NxqUIConsulta.h"

class TLGCalendarios;

class TUIConsultaCalendarios : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaCalendarios(TLGCalendarios& logica, QWidget* pai = nullptr);
    ~TUIConsultaCalendarios() override;

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    TLGCalendarios& m_logica;
};
