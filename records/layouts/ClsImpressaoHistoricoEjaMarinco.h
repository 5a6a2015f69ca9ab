#pragma once
// Record models 12, "EJA - 1º E 2º CICLO", and 13, "EJA - 3º E 4º CICLO":
// a landscape sheet printed on both sides. The front holds two leaves: on
// the left the criteria (and, for the 3rd-4th cycles, the legal aspects),
// the transfer statement, the place and date and the signature lines; on
// the right the letterhead, the title, the school, the student and the
// course's equivalence. The back holds the series table of the cycles:
// components and one result per cycle for the 1st-2nd, and for the
// 3rd-4th a block per period with the points, grades, workload, absences,
// dates, days, absence rate, result and observation of each discipline.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoEjaMarinco : public TLayoutHistorico {
protected:
    // What tells the two cycle layouts apart on the front.
    struct TFrente {
        QString Css;
        int Series = 2;         // the last order and the number of series allowed
        int Disciplinas = 15;   // what QuantidadeDisciplinasVerificada may reach
        QString Ciclos;         // "1º E 2º CICLOS"
        QString Equivalencia;   // the series the cycles stand for
        QString Ato;            // the authorising act
        bool AspectosLegais = false;
    };
    TImpressaoHistoricoEjaMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                  TConsultasLayoutHistorico consultas, TFrente frente);

    TLimites Limites() const override;
    QString MontarHtml() override;
    // The transfer statement of the left leaf, when the transfer has a series.
    virtual QString TextoTransferencia() const = 0;
    // The back of the sheet.
    virtual QStringList Verso() const = 0;

    // The entry printed in the position, with the first series left out when it is not shown.
    const TSerieHistorico* SerieDaPosicao(int posicao) const;
    // "dd/mm/yyyy à dd/mm/yyyy" of the series' calendar; empty without both dates.
    QString DatasCalendario(const TSerieHistorico* serie) const;
    static QString Espaco() { return QStringLiteral("&nbsp;"); }

private:
    QStringList FolhaEsquerda() const;
    QStringList FolhaDireita() const;

    TFrente m_frente;
};

class TImpressaoHistoricoEja1e2CicloMarinco : public TImpressaoHistoricoEjaMarinco {
public:
    TImpressaoHistoricoEja1e2CicloMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas);

protected:
    int QuantidadeDisciplinasVerificada() const override { return m_nomes.size(); }
    QString TextoTransferencia() const override;
    QStringList Verso() const override;

private:
    QStringList m_nomes;  // the transfer's components first, then the record's
};

class TImpressaoHistoricoEja3e4CicloMarinco : public TImpressaoHistoricoEjaMarinco {
public:
    TImpressaoHistoricoEja3e4CicloMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas);

protected:
    // The most distinct disciplines of any one printed series.
    int QuantidadeDisciplinasVerificada() const override;
    QString TextoTransferencia() const override;
    QStringList Verso() const override;

private:
    QStringList Bloco(int posicao) const;
    // The absences per hundred lessons of the series, cut to one decimal.
    static QString PercentualFaltas(const TSerieHistorico& serie);
};
