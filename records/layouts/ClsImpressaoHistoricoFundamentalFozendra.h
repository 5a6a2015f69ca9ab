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
    // What the youth-and-adult course of model 11 changes.
    struct TVariante {
        QString Css;
        QString CabecaSeries = QStringLiteral("Ano/Série Escolar");
        bool Certificado = true;  // the student table states the last completed year
        QStringList Periodos;     // the guide's period heads without a period list
        QString ClassePeriodo = QStringLiteral("NomeTrimestres");
    };
    TImpressaoHistoricoFundamentalFozendra(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas, const TVariante& variante);

    TLimites Limites() const override;
    QString MontarHtml() override;

private:
    QStringList TabelaAluno() const;
    QStringList Grade() const;
    QString LinhaParcial() const override;

    TVariante m_variante;
};
