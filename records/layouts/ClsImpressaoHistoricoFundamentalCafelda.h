#pragma once
// Record model 2, "FUNDAMENTAL - CAFELDA": two landscape pages. The first
// holds the school, the student and one grid of every series of the course
// (a row block per series order, a column per discipline, up to 25); the
// second the transfer guide by academic period (up to 17 disciplines), the
// criteria, the observations, the place and date and the signatories.
// Model 4 is a variant of it.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoFundamentalCafelda : public TLayoutHistorico {
public:
    TImpressaoHistoricoFundamentalCafelda(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas);

protected:
    // What model 4 changes of the transfer guide.
    struct TGuia {
        int Disciplinas = 17;
        QString Cabecalho = QStringLiteral("Atividades, Área de Estudo, Disciplinas");
        bool LinhaTotal = true;  // row 17 totals the periods of a module "I" series
        QString ClassePeriodo = QStringLiteral("NomeTrimestres");
    };
    // `periodos`: the guide's period heads when no period list applies
    // (empty: three trimesters).
    TImpressaoHistoricoFundamentalCafelda(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas, const QString& css,
                                          const QStringList& periodos = {});

    TLimites Limites() const override;
    QString MontarHtml() override;

    QStringList TituloCurso() const;
    QStringList TabelaEscola() const;
    // The row naming where the block's series was taken.
    QString LinhaEscola(const TSerieHistorico* serie, int colunasMunicipio) const;
    // The transfer guide; the partial-result row is the member's.
    QStringList TabelaTransferencia(const TGuia& guia, const QString& linhaParcial, const QString& segundoRotulo) const;
    QStringList CelulaCriterios() const;
    // The workload and absence rows of a detailed row block.
    QStringList LinhasDetalhe(const TSerieHistorico* serie, int colunas, int larguraRotulo) const;
    // The transfer's workload as a whole number (0 for anything else), in
    // days for a module "I" series whose series gives its lessons per day.
    // With `inicial` the total is the whole number the text starts with.
    int TotalTransferencia(bool inicial = false) const;
    // The partial-result line: date, total and absence percentage.
    QString TextoParcial(const QString& rotulo, const QString& total, const QString& percentual) const;
    // The partial-result line of the guide's head.
    virtual QString LinhaParcial() const;

private:
    QStringList TabelaAluno() const;
    QStringList Grade() const;
    QStringList CelulasResumo(int ordem, bool borda) const;
};
