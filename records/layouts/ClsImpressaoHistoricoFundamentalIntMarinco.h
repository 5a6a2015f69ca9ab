#pragma once
// Record model 7, "ENSINO FUNDAMENTAL": the full-time variant of model 6.
// Each series gets a table of its own, its disciplines grouped under their
// knowledge areas (up to 20), spread over four landscape record pages
// (3 + 2 + 2 + 2 tables for a nine-series course), then a transfer page with
// the partial results, the evaluation system, the observations, the
// certificate, the place and date and the school's signatories.
#include "ClsImpressaoHistoricoFundamentalMarinco.h"

class TImpressaoHistoricoFundamentalIntMarinco : public TImpressaoHistoricoFundamentalMarinco {
public:
    TImpressaoHistoricoFundamentalIntMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                             TConsultasLayoutHistorico consultas);

protected:
    TLimites Limites() const override;
    int QuantidadeDisciplinasVerificada() const override;
    QString MontarHtml() override;

private:
    QStringList TabelaEscola() const;
    QStringList TabelaSerie(int ordem, int ordemDetalhe) const;
    QStringList PaginaTransferencia() const;
};
