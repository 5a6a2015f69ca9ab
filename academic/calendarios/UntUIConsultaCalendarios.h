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

    // The configuration the calendar logic opens the window with.
    static TConfiguracaoConsulta ConfiguracaoCalendarios(TDataAccess* dados);

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    QVariant CampoAtual(const QString& campo) const;

    TLGCalendarios& m_logica;
};
