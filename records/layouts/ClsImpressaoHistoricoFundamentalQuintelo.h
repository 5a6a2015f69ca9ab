#pragma once
// Record model 8, "FUNDAMENTAL - QUINTELO", and model 14, "EJA - SERRABEL":
// the two landscape pages of model 2 (a grid of every series with up to 25
// disciplines, a transfer guide of 17) whose partial-result line always
// counts hours and reads each total by the whole number it starts with, so
// that "800:30" or "800,5" print as 800 instead of stopping the print.
// Model 14 differs only in its stylesheet.
#include "ClsImpressaoHistoricoFundamentalCafelda.h"

class TImpressaoHistoricoFundamentalQuintelo : public TImpressaoHistoricoFundamentalCafelda {
public:
    TImpressaoHistoricoFundamentalQuintelo(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas);

protected:
    TImpressaoHistoricoFundamentalQuintelo(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas, const QString& css);
    QString LinhaParcial() const override;
};

class TImpressaoHistoricoEjaSerrabel : public TImpressaoHistoricoFundamentalQuintelo {
public:
    TImpressaoHistoricoEjaSerrabel(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                   TConsultasLayoutHistorico consultas);
};
