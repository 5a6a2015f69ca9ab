/*
 * Gives the base layout the style sheet, row heading and two bimester names of a youth-and-adult
 * course, and writes the line of partial results itself from the transfer series, with blanks when
 * there is none.
 */
#include "ClsImpressaoHistoricoEjaFozendra.h"

#include "ClsSerie.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

TImpressaoHistoricoEjaFozendra::TImpressaoHistoricoEjaFozendra(const TLGHistoricos::TImpressao& impressao,
                                                               TOpcoesLayoutHistorico opcoes,
                                                               TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalFozendra(
          impressao, std::move(opcoes), std::move(consultas),
          TVariante{CaminhoCssHistoricoEjaFozendra(), QStringLiteral("Período/Segmento <br>Escolar"), false,
                    {QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE")}, QStringLiteral("NomeBimestres")})
{
}

QString TImpressaoHistoricoEjaFozendra::LinhaParcial() const
{
    const TSerieHistorico* st = SerieTransferencia();
    QString rotulo = QStringLiteral("Total de Aulas:");
    QString data = kEspaco;
    QString total = kEspaco;
    QString percentual = kEspaco;
    if (st) {
        // With a transfer series the total shows even when it is 0, and the percentage then reads "0".
        const int valor = TotalTransferencia(true);
        if (st->Modulo() == QLatin1String("I") && Serie() && Serie()->AulasDia() > 0)
            rotulo = QStringLiteral("Total de Dias Letivos:");
        data = DataTransferencia(kEspaco);
        total = QString::number(valor);
        // Multiplying by 100.0 keeps the fraction: 7 of 200 is 3.5, not 3. A total of 0 skips the
        // division.
        percentual = valor > 0 ? MorUtils::FormatarNumero(2, InteiroInicial(st->TotalFalta()) * 100.0 / valor)
                                     + QStringLiteral("%")
                               : QStringLiteral("0");
    }
    // One arg call fills the six markers in a single pass, so text inside a value is not scanned
    // for markers again.
    return QStringLiteral("Para fins de transferência resultados parciais apurados até: <strong>%1</strong>%2%3 "
                          "<strong>%4</strong>%5% de Faltas: <strong>%6</strong>")
        .arg(data, kEspaco.repeated(109), rotulo, total, kEspaco.repeated(26), percentual);
}
