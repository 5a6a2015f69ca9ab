#pragma once
// Record model 11, "EJA": the two landscape pages of model 4 for a
// youth-and-adult course: rows by period or segment, no certificate line,
// a guide of two bimesters when the series gives no periods, and a partial
// result that reads each total by the whole number it starts with.
#include "ClsImpressaoHistoricoFundamentalFozendra.h"

class TImpressaoHistoricoEjaFozendra : public TImpressaoHistoricoFundamentalFozendra {
public:
    TImpressaoHistoricoEjaFozendra(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                   TConsultasLayoutHistorico consultas);

protected:
    QString LinhaParcial() const override;
};
