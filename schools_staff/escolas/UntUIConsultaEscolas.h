#pragma once
// " Escolas": the school query window. Every school of VISESCOLAS over the
// data source "ESCOLAS", which the database event of that name refreshes on
// every workstation; the shared query window gives it its views, order,
// filters, search, print, export and column schemes. Including, changing
// and viewing open the school registration; deleting asks first.
#include "NxqUIConsulta.h"

class TLGEscolas;

class TUIConsultaEscolas : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaEscolas(TLGEscolas& logica, QWidget* pai = nullptr);
    ~TUIConsultaEscolas() override;

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    TLGEscolas& m_logica;
};
