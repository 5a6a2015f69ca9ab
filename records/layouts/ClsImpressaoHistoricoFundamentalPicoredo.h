#pragma once
// Record model 1, "FUNDAMENTAL - PICOREDO": two portrait pages for the first
// five years. The record grid lays the years out by literacy cycle and
// phase, with the disciplines as columns grouped under their knowledge areas
// (up to 14); the second page holds the transfer guide by academic period
// (up to 17 disciplines), the criteria and observations, the place and date
// and the school's signatories.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoFundamentalPicoredo : public TLayoutHistorico {
public:
    TImpressaoHistoricoFundamentalPicoredo(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas);
    ~TImpressaoHistoricoFundamentalPicoredo() override;

protected:
    TLimites Limites() const override;
    int QuantidadeDisciplinasVerificada() const override { return m_quantidadeDisciplinas; }
    QString MontarHtml() override;

private:
    QStringList TabelaAluno() const;
    QStringList Grade() const;
    QStringList Resumo() const;
    QStringList Guia() const;
    const TSerieHistorico* SerieDoAno(int ano) const;

    std::unique_ptr<TListaAreasConhecHistorico> m_areas;
    QStringList m_disciplinasAreas;
    int m_quantidadeDisciplinas = 0;
};
