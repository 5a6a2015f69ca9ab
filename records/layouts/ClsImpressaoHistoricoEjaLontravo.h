#pragma once
// Record model 15, "EJA - LONTRAVO": one portrait page for a youth-and-adult
// course of eight stages in two segments: the school, the student, the grid
// (at least ten discipline rows grouped by knowledge area and area item, one
// grade column per stage, the stored results), a summary per stage, the
// legal aspects and criteria beside the transfer grid (ten disciplines),
// the observations, the place and date and two signature lines.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoEjaLontravo : public TLayoutHistorico {
public:
    TImpressaoHistoricoEjaLontravo(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                   TConsultasLayoutHistorico consultas);
    ~TImpressaoHistoricoEjaLontravo() override;

protected:
    TLimites Limites() const override;
    // The transfer's ten rows are refused as too many disciplines.
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    QStringList TabelaEscola() const;
    QStringList Titulo() const;
    QStringList TabelaAluno() const;
    QStringList Grade() const;
    QStringList CelulasEtapa(const TSerieHistorico* serie, const TLinhaArvore& linha, bool primeira) const;
    QStringList Resumo() const;
    QStringList Guia() const;
    QStringList Rodape() const;
    const TSerieHistorico* SerieDaEtapa(int etapa) const;

    std::unique_ptr<TListaAreasConhecHistorico> m_areas;
    int m_quantidadeDisciplinas = 0;
    bool m_possuiItens = false;
    int m_colunasArea = 1;
};
