#pragma once
// " Transferências": the query window of the students' transfer documents
// over the data source "HISTORICOS" (view "PADRÃO" only). Transfers are made
// by the final result "TRANSFERIDO", never here; the window alters, views,
// deletes and exports the transfer file of the selected one.
#include "NxqUIConsulta.h"

class TLGHistoricos;

class TUIConsultaTransferencias : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaTransferencias(TLGHistoricos& logica, QWidget* pai = nullptr);
    ~TUIConsultaTransferencias() override;

protected:
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    void ActExportarTransferenciaExecute();

    TLGHistoricos& m_logica;
};
