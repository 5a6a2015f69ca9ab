#pragma once
// Record model 6, "FUNDAMENTAL - MARINCO": the layout of model 5 with a grid
// of every series of the course (row blocks as model 2 has them), a fuller
// school table, the evaluation system, the council's resolutions and a
// completion certificate filled for a student approved in the ninth year.
#include "ClsImpressaoHistoricoFundamentalTorrilha.h"

class TImpressaoHistoricoFundamentalMarinco : public TImpressaoHistoricoFundamentalTorrilha {
public:
    TImpressaoHistoricoFundamentalMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas);

protected:
    TImpressaoHistoricoFundamentalMarinco(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                          TConsultasLayoutHistorico consultas, const QString& css,
                                          bool disciplinasImpressao);

    TLimites Limites() const override;
    QString MontarHtml() override;

    // The student's origin: country, or birthplace and state.
    QString Origem() const;
    // The certificate is filled for a record print whose last approved series is the ninth.
    bool CertificadoPreenchido() const;
    // The filled certificate up to the student's state: name, sex, colour,
    // parents and birthplace.
    QString InicioCertificado() const;
    // The certificate's rows, `colunas` wide: a separating row when asked,
    // the label of class `classeRotulo`, and the sentence, `preenchido` for
    // one who finished the ninth year or else the blank form `emBranco`,
    // both ending with `fim`. None in a transfer.
    QStringList LinhasCertificado(bool separar, const QString& classeRotulo, int colunas, const QString& preenchido,
                                  const QString& emBranco, const QString& fim) const;
    // The first cell of a block (name) and the school-days cell.
    QString CelulaNome(const TSerieHistorico* serie, int linhas) const;
    QString TelefonesEscola() const;

private:
    QStringList TabelaEscola() const;
    QStringList Grade() const;
    QStringList PaginaDois() const;
};
