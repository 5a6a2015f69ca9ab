#pragma once
// The calendar print: one HTML page with the letterhead, the calendar's
// title, its months with the coloured days and the school days per month
// and per period, the legend of the event types, the summary of the dates of
// the chosen types, the academic periods with their school days and class
// councils, and the additional information. Portrait lays the months out as
// small month blocks, three to a row; landscape as one table of a row per
// month and a column per day, every month's days aligned.
#include "ClsDocumentoImpresso.h"

class TCalendario;
class TListaTiposEventos;
struct TMesCalendario;

class TLGImpressaoCalendario : public TDocumentoImpresso {
public:
    static constexpr int Retrato = 1;
    static constexpr int Paisagem = 2;

    // Neither may be null (Excecao). The layout is the calendar's
    // ModeloImpressao; `tipos` are the chosen types of the summary. Writing
    // the page changes no day of the calendar.
    TLGImpressaoCalendario(TCalendario* calendario, const TListaTiposEventos* tipos);

protected:
    // Warns of a missing layout; the page is then empty.
    void ValidarParametros() override;
    QString MontarHtml() override;
    // The calendar print writes no action-log line.
    void RegistrarLog(const QString& titulo) override;

private:
    QString TabelaAno() const;
    QString BlocosMeses() const;
    QString BlocoMes(const TMesCalendario& mes, int largura) const;
    QString DadosGerais() const;
    QString TabelaLegenda() const;
    QString TabelaResumo() const;
    QString TabelaPeriodos() const;
    QString TabelaInformacoes(bool aposPeriodos) const;

    TCalendario* m_calendario;
    const TListaTiposEventos* m_tipos;
    int m_modelo;
};
