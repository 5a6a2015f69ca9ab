/*
 * Supplies the partial-results line and the stylesheets for two record models that otherwise
 * inherit their layout. The public constructor delegates to the protected one that takes a
 * stylesheet path, and the second class calls that same constructor with its own path, so both
 * share LinhaParcial.
 */
#include "ClsImpressaoHistoricoFundamentalQuintelo.h"

#include "NxqMorUtils.h"
#include "UntCaminhos.h"

TImpressaoHistoricoFundamentalQuintelo::TImpressaoHistoricoFundamentalQuintelo(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalQuintelo(impressao, std::move(opcoes), std::move(consultas),
                                             CaminhoCssHistoricoFundamentalQuintelo())
{
}

TImpressaoHistoricoFundamentalQuintelo::TImpressaoHistoricoFundamentalQuintelo(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    const QString& css)
    : TImpressaoHistoricoFundamentalCafelda(impressao, std::move(opcoes), std::move(consultas), css)
{
}

QString TImpressaoHistoricoFundamentalQuintelo::LinhaParcial() const
{
    // Without the transfer's series there is nothing partial to state, not even its date.
    const TSerieHistorico* st = SerieTransferencia();
    // These blanks stand whenever a figure cannot be given: all three without a transfer series,
    // and the total and percentage when the hours are not above zero. That test also keeps the
    // division below from dividing by zero.
    QString data = kEspaco;
    QString total = kEspaco;
    QString percentual = kEspaco;
    if (st) {
        data = DataTransferencia(kEspaco);
        const int horas = TotalTransferencia(true);
        if (horas > 0) {
            total = QString::number(horas);
            // With absences of 40 and 800 hours this is 40 * 100.0 / 800 = 5, formatted to two
            // decimals. The 100.0 makes the division a floating-point one, so fractions survive.
            percentual = MorUtils::FormatarNumero(2, InteiroInicial(st->TotalFalta()) * 100.0 / horas)
                         + QStringLiteral("%");
        }
    }
    // The five values go in through a single arg call, which fills the markers in one pass, so a
    // percent sign inside a value is not read as another marker.
    return QStringLiteral("Para fins de transferência resultados parciais apurados até: <strong>%1</strong>%2"
                          "Total de Horas: <strong>%3</strong>%4 % de Faltas: <strong>%5</strong>")
        .arg(data, kEspaco.repeated(60), total, kEspaco.repeated(20), percentual);
}

TImpressaoHistoricoEjaSerrabel::TImpressaoHistoricoEjaSerrabel(const TLGHistoricos::TImpressao& impressao,
                                                               TOpcoesLayoutHistorico opcoes,
                                                               TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalQuintelo(impressao, std::move(opcoes), std::move(consultas),
                                             CaminhoCssHistoricoEjaSerrabel())
{
}
