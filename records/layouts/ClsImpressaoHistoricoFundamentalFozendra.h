#pragma once
// Record model 4, "FUNDAMENTAL - FOZENDRA": the layout of model 2 with a
// student table that states the last completed year, the yearly totals as
// columns of the grid (up to 22 disciplines), a guide of 12 disciplines
// without a total row, and the criteria and observations under the guide.
#include "ClsImpressaoHistoricoFundamentalCafelda.h"

class TImpressaoHistoricoFundamentalFozendra : public TImpressaoHistoricoFundamentalCafelda {
public:
    TImpressaoHistoricoFundamentalFozendra(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas);

protected:
    TLimites Limites() const override;
    QString MontarHtml() override;

private:
    QStringList TabelaAluno() const;
    QStringList Grade() const;
    QString LinhaParcial() const;
};
