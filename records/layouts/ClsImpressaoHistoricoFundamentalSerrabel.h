#pragma once
// Record models 9, "FUNDAMENTAL - SERRABEL (8 ANOS)", and 10, "FUNDAMENTAL -
// SERRABEL (9 ANOS)": two portrait pages. The first holds the school, the
// student, the grid (always 20 discipline rows grouped by knowledge area and
// area item beside the legal basis, one grade column per series, the yearly
// totals and a three-letter result) and a summary of where each series was
// taken; the second the transfer guide (17 disciplines), the criteria beside
// the observations, the place and date and the signatories. The two models
// differ in the number of series columns and a few words.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoFundamental8Serrabel : public TLayoutHistorico {
public:
    TImpressaoHistoricoFundamental8Serrabel(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                            TConsultasLayoutHistorico consultas);
    ~TImpressaoHistoricoFundamental8Serrabel() override;

protected:
    // What tells the two courses apart.
    struct TVariante {
        QString Css;
        int Colunas = 8;
        QString Subtitulo;
        QString CabecaSeries;
        QString Ordinal;          // after the column's number: "ª" or "º"
        bool RecusaOrdemZero = true;
        int Quebras = 2;          // line breaks around the grid
        QString ArtigoGuia;       // "a" or "o" before the series in the guide
    };
    TImpressaoHistoricoFundamental8Serrabel(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                            TConsultasLayoutHistorico consultas, TVariante variante);

    TLimites Limites() const override;
    int QuantidadeDisciplinasVerificada() const override { return m_quantidadeDisciplinas; }
    QString MontarHtml() override;

private:
    QStringList Grade() const;
    QStringList CorpoGrade() const;
    QStringList CelulasSerie(const TSerieHistorico* serie, const TLinhaArvore& linha, bool primeira) const;
    QStringList Totais() const;
    QStringList Resumo() const;
    QStringList Guia() const;
    const TSerieHistorico* SerieDaColuna(int coluna) const;
    bool Propria(const TSerieHistorico* serie) const;
    QString Rotulo(int coluna) const;
    QStringList Quebras() const;

    TVariante m_variante;
    std::unique_ptr<TListaAreasConhecHistorico> m_areas;
    int m_quantidadeDisciplinas = 0;
    bool m_possuiItens = false;
    int m_colunasArea = 1;
};

class TImpressaoHistoricoFundamental9Serrabel : public TImpressaoHistoricoFundamental8Serrabel {
public:
    TImpressaoHistoricoFundamental9Serrabel(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                            TConsultasLayoutHistorico consultas);
};
