#pragma once
// Record model 5, "FUNDAMENTAL - TORRILHA": two portrait pages for the first
// five years. The first holds the school's acts, the student in one
// sentence, five series blocks (a column per discipline, up to 13) and the
// fixed promotion criteria; the second the transfer sheet by academic period
// (up to 10 disciplines), the observations, the fixed resolutions, the place
// and date and two signature lines. Models 6 and 7 are variants of it.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoFundamentalTorrilha : public TLayoutHistorico {
public:
    TImpressaoHistoricoFundamentalTorrilha(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas);

protected:
    TImpressaoHistoricoFundamentalTorrilha(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                           TConsultasLayoutHistorico consultas, const QString& css,
                                           bool disciplinasImpressao);

    TLimites Limites() const override;
    QString MontarHtml() override;

    static QString Titulo5e6();
    // "Ato de ...: <strong>act</strong>Data: <strong>date</strong>" with "xxx" for what is missing.
    static QString LinhaAto(const char* rotulo, const QString& ato, TData data);
    // The student's sentence up to the parents (name, sex, colour, parents).
    QString InicioFrase(const QString& rotuloNome) const;
    static QString FimFrase();
    // The heads of the discipline columns.
    QStringList CabecasDisciplinas(int colunas) const;
    // School days or workload of a block; the absence percentage of one.
    QString DiasOuCarga(const TSerieHistorico* serie, bool dias) const;
    QString Percentual(const TSerieHistorico* serie) const;
    static QString TextoPercentual(const TSerieHistorico& serie);
    // Year, school, municipality and state of the block, in the colspans given.
    static QString LinhaAno(const TSerieHistorico* serie, int c1, int c2, int c3, int c4);
    // The partial results of the transfer by period, `colunas` disciplines.
    QStringList DadosTransferencia(int colunas, const QString& classe, const QString& classeCabecaVazia,
                                   const QString& linhaParcial) const;
    QString LinhaParcial() const;
    // The two signature lines of the secretary and the head teacher.
    static QStringList Assinaturas();

private:
    QStringList Grade() const;
};
