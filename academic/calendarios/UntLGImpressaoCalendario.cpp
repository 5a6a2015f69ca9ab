/*
 * Builds the school calendar as one HTML string from a calendar and a list of chosen event types.
 * MontarHtml drives the work: it writes the head, opens the page, picks TabelaAno for landscape or
 * BlocosMeses for portrait, then adds DadosGerais, which arranges the legend, summary, periods and
 * additional information in columns. The month data of both layouts comes from
 * MesesCalendario::Montar, and the coloured cells share CelulaColorida, so a type looks the same
 * in the grid and in the legend. The layout is read once in the constructor and steers the later
 * choices. Texts are escaped where they enter the markup.
 */
#include "UntLGImpressaoCalendario.h"

#include "ClsCalendario.h"
#include "ClsCorSigla.h"
#include "ClsMensagem.h"
#include "ClsMesesCalendario.h"
#include "ClsResumoCalendario.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntExcecoes.h"
#include "UntLGControlUtils.h"

namespace {

// Fills the cells after a month's last day in the landscape table, so that they differ from the
// white blank of a day that exists but has no entry.
const QString kCinza = QStringLiteral("#DDDDDD");
// The gap between two blocks side by side, as a number of pixels every
// viewer keeps (the program's own window reads no width from a stylesheet,
// and the last word of one month's summary touched the next month's first).
const QString kEspaco = QStringLiteral("<td class=\"Espaco\" width=\"8\"></td>");

QString Linhas(const QStringList& linhas)
{
    // The closing newline lets fragments be concatenated directly, each starting on a line of its
    // own. An empty list still yields one newline.
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Cor(const TTipoEvento* tipo)
{
    return ControlUtils::CorParaHex(tipo->Cor());
}

// A cell in the type's colour, its text in the colour that reads on it
// (light on a dark colour, dark on a light one), named on the cell itself so
// no stylesheet or viewer changes it, and bold: the thin strokes of a small
// regular letter blend into a saturated colour (black on red prints dark
// red), a bold one keeps its own colour.
QString CelulaColorida(const TTipoEvento* tipo, const QString& conteudo)
{
    // The content goes in as it is, so callers pass finished HTML: Sigla escapes its text and
    // DoisDigitos gives digits only. The three values go into a single arg call, which replaces
    // the markers in one pass; with chained calls an abbreviation containing "%2" would itself be
    // taken for a marker.
    return QStringLiteral("<td bgcolor=\"%1\" style=\"color:%2;font-weight:bold\">%3</td>")
        .arg(Cor(tipo), ControlUtils::CorParaHex(CorSigla::Sobre(tipo->Cor())), conteudo);
}

// The abbreviation of a day's type, or a blank that keeps the cell's height.
QString Sigla(const TTipoEvento* tipo)
{
    // Only the test for emptiness trims; an abbreviation that has text is printed with its own
    // spaces. The result is already escaped and must not be escaped again.
    return tipo->Sigla().trimmed().isEmpty() ? QStringLiteral("&nbsp;") : Html::Escapar(tipo->Sigla());
}

QString DoisDigitos(int valor)
{
    // 7 becomes "07", while 31 stays as it is, so day numbers take the same two places in both
    // layouts.
    return QString::number(valor).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

// Both pointers are kept as plain pointers and read again while the page is built, so the calendar
// and the list must outlive this object. The layout starts as 0, which matches neither Retrato nor
// Paisagem.
TLGImpressaoCalendario::TLGImpressaoCalendario(TCalendario* calendario, const TListaTiposEventos* tipos)
    : TDocumentoImpresso(QStringLiteral("Calendário escolar")), m_calendario(calendario), m_tipos(tipos), m_modelo(0)
{
    if (!calendario)
        throw Excecao(
            QStringLiteral("O objeto calendário não pode ser nulo para gerar a impressão do calendário escolar."));
    if (!tipos)
        throw Excecao(
            QStringLiteral("O objeto TiposEventosResumo não pode ser nulo para gerar a impressão do calendário escolar."));
    // Read only after the null checks, because it dereferences the calendar. The value is a copy:
    // changing the calendar's layout afterwards does not affect this print.
    m_modelo = calendario->ModeloImpressao();
}

void TLGImpressaoCalendario::ValidarParametros()
{
    // The warning does not throw, so control returns normally to the caller; MontarHtml therefore
    // tests the layout again by itself before writing content.
    if (m_modelo != Retrato && m_modelo != Paisagem)
        TMensagem::Aviso(QStringLiteral("Nenhum modelo de impressão informado."));
}

void TLGImpressaoCalendario::RegistrarLog(const QString&)
{
}

QString TLGImpressaoCalendario::MontarHtml()
{
    // The stylesheet links are relative and resolve against the place the page is loaded from, one
    // folder up and into css. The result is a QString, so the charset named here only declares an
    // encoding; turning the text into bytes happens outside this method.
    QString html = Linhas({
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<link href=\"../css/Common.css\" rel=\"stylesheet\" type=\"text/css\" media=\"screen\" />"),
        QStringLiteral("<link href=\"../css/Commonprn.css\" rel=\"stylesheet\" type=\"text/css\" media=\"print\" />"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\" />"),
        QStringLiteral("<title>Calendário escolar | Velkor +</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
    });
    // With a layout that is neither of the two, this block is skipped and the result is a
    // well-formed page with an empty body.
    if (m_modelo == Retrato || m_modelo == Paisagem) {
        html += Linhas({QStringLiteral("<div id=\"Pagina\">"),
                        m_modelo == Paisagem ? QStringLiteral("<div class=\"Paisagem\">")
                                             : QStringLiteral("<div class=\"Retrato\">")});
        html += ImpressaoUtils::Cabecalho(11, 7);
        html += Linhas({QStringLiteral("<h1 id=\"TituloPagina\"  class=\"Container\">") +
                            Html::Escapar(m_calendario->Titulo()) + QStringLiteral("</h1>"),
                        QStringLiteral("<div id=\"Conteudo\" class=\"Container\">")});
        html += m_modelo == Paisagem ? TabelaAno() : BlocosMeses();
        html += DadosGerais();
        // Closes, from the inside out, Conteudo, the layout's own div and Pagina. A div opened
        // above needs its counterpart here.
        html += Linhas({QStringLiteral("</div>"), QStringLiteral("</div>"), QStringLiteral("</div>")});
    }
    html += Linhas({QStringLiteral("</body>"), QStringLiteral("</html>")});
    return html;
}

// One row per month and one cell per day: a day without an entry still takes
// its cell, so every month's days fall under their numbers.
QString TLGImpressaoCalendario::TabelaAno() const
{
    // The table has 33 columns: the month's name, 31 days and the school days. The header, the
    // month rows and the total row must each add up to that number.
    QStringList l{QStringLiteral("<div id=\"Calendario\" class=\"Container\">"),
                  QStringLiteral("<table class=\"Dados\" cellpadding=\"0\" cellspacing=\"0\">"), QStringLiteral("<tr>"),
                  QStringLiteral("<td class=\"Titulo\">MESES</td>")};
    for (int dia = 1; dia <= 31; ++dia)
        l << QStringLiteral("<td class=\"Titulo\">") + DoisDigitos(dia) + QStringLiteral("</td>");
    l << QStringLiteral("<td class=\"Titulo\">D. LETIVOS</td>") << QStringLiteral("</tr>");
    for (const TMesCalendario& mes : MesesCalendario::Montar(*m_calendario)) {
        l << QStringLiteral("<tr>") << QStringLiteral("<td class=\"Descricao\">") + Html::Escapar(mes.Nome) +
                                           QStringLiteral("</td>");
        // A null entry is a day of the month without an event; it gets a blank cell instead of
        // being skipped, or the following days would slide one column to the left.
        for (const TEvento* dia : mes.Dias)
            l << (dia ? CelulaColorida(dia->Tipo(), Sigla(dia->Tipo())) : QStringLiteral("<td>&nbsp;</td>"));
        // Pads the row up to 31 days: a month with 28 entries gets three grey cells, for 28, 29
        // and 30 counted from zero, and one with 31 gets none.
        for (int falta = int(mes.Dias.size()); falta < 31; ++falta)
            l << QStringLiteral("<td bgcolor=\"%1\"></td>").arg(kCinza);
        l << QStringLiteral("<td>") + mes.DiasLetivos + QStringLiteral("</td>") << QStringLiteral("</tr>");
    }
    // 1 + 31 + 1 columns again. The total is the calendar's own figure, not a sum of the month
    // texts printed above, which are strings.
    l << QStringLiteral("<tr>") << QStringLiteral("<td class=\"Titulo \">TOTAL</td>")
      << QStringLiteral("<td colspan=\"31\" class=\"Titulo\">&nbsp;</td>")
      << QStringLiteral("<td class=\"Titulo \">") + QString::number(m_calendario->Dias()) + QStringLiteral("</td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</div>");
    return Linhas(l);
}

QString TLGImpressaoCalendario::BlocosMeses() const
{
    // The list is a local copy, so dropping months from its end leaves the calendar alone. The
    // comparison below is strict: a month whose first day equals MesAnoTermino is dropped too. If
    // no month is left, the table is written without rows.
    QList<TMesCalendario> meses = MesesCalendario::Montar(*m_calendario, true);
    // The last month is printed only when its first day lies before the
    // calendar's last day.
    while (!meses.isEmpty() && !(meses.last().Primeiro < m_calendario->MesAnoTermino()))
        meses.removeLast();
    const bool maisDeDois = m_calendario->MaisDeDoisMeses();
    // Both widths fill about the same line: three blocks of 219 with two gaps of 8 make 673
    // pixels, two blocks of 334 with one gap make 676. A change to one width or to the gap calls
    // for adjusting the others.
    const int largura = maisDeDois ? 219 : 334;
    QString html = Linhas({QStringLiteral("<div id=\"Calendario\" class=\"Container\">"),
                           QStringLiteral("<table id=\"Meses\" class=\"Container\" cellpadding=\"0\" cellspacing=\"0\">")});
    for (int i = 0; i < meses.size(); ++i) {
        // The position in the row opens and closes it: with seven months, indexes 0 to 2 and 3 to
        // 5 form full rows and index 6 stands alone in a third.
        const int posicao = i % 3;
        if (posicao == 0)
            html += Linhas({QStringLiteral("<tr>")});
        html += BlocoMes(meses[i], largura);
        const bool ultimo = i == meses.size() - 1;
        // A gap goes only between two blocks of the same row, so there is none after the third
        // block or after the last month.
        if (!ultimo && (posicao == 0 || (posicao == 1 && maisDeDois)))
            html += Linhas({kEspaco});
        // The last month closes its row even when the row is not full. The spacer row separates
        // two rows of months, so it is left out after the final one.
        if (posicao == 2 || ultimo) {
            html += Linhas({QStringLiteral("</tr>")});
            if (!ultimo)
                html += Linhas({QStringLiteral("<tr><td class=\"Espaco\"></td></tr>")});
        }
    }
    html += Linhas({QStringLiteral("</table>"), QStringLiteral("</div>")});
    return html;
}

QString TLGImpressaoCalendario::BlocoMes(const TMesCalendario& mes, int largura) const
{
    // The width as a number of pixels, which every viewer reads: the
    // program's own window ignores a "219px", so its months shrank to their
    // day grids and each summary ran into the next month's column.
    QStringList l{QStringLiteral("<td valign=\"top\" width=\"%1\">").arg(largura),
                  QStringLiteral("<table class=\"Dados\">"), QStringLiteral("<tr>"),
                  QStringLiteral("<td colspan=\"7\" class=\"Titulo\">") + Html::Escapar(mes.Nome) +
                      QStringLiteral("</td>"),
                  QStringLiteral("</tr>"), QStringLiteral("<tr>")};
    // The headings begin with Sunday, and the count of leading blanks below relies on that order.
    for (const char* dia : {"D", "S", "T", "Q", "Q", "S", "S"})
        l << QStringLiteral("<td class=\"Titulo\">%1</td>").arg(QLatin1String(dia));
    l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    // Sunday first: a month starting on a Saturday has six blanks before it.
    int celulas = mes.Primeiro.DiaDaSemana() % 7;
    for (int i = 0; i < celulas; ++i)
        l << QStringLiteral("<td>&nbsp;</td>");
    // To be called once after each day or trailing blank. It starts a new row after 7, 14, 21, 28
    // and 35 cells, but not after 42, because the closing tag written after the loops ends the
    // sixth row.
    const auto proximaCelula = [&l, &celulas] {
        if (++celulas % 7 == 0 && celulas < 42)
            l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    };
    // The month's own calendar refers to its defined days, for its summary.
    TCalendario doMes;
    // The days come from the month passed in and are only borrowed. Ownership is switched off
    // before the first one is added, so that this local calendar does not take them along when it
    // is destroyed at the end of the method.
    doMes.SetOwnsDias(false);
    // The bounds are those of the whole calendar, not of this month; only the days added below
    // limit it to the month.
    doMes.SetMesAnoInicio(m_calendario->MesAnoInicio());
    doMes.SetMesAnoTermino(m_calendario->MesAnoTermino());
    for (int i = 0; i < mes.Dias.size(); ++i) {
        TEvento* dia = mes.Dias[i];
        // The cell shows the day's number, with the colour standing for the type; the landscape
        // table shows the abbreviation instead, since its numbers are in the header.
        l << (dia ? CelulaColorida(dia->Tipo(), DoisDigitos(i + 1))
                  : QStringLiteral("<td>%1</td>").arg(DoisDigitos(i + 1)));
        if (dia && dia->IsDefinido())
            doMes.AdicionarReferencia(dia);
        proximaCelula();
    }
    // Fills the grid to six full weeks, so that blocks side by side have the same number of rows.
    // A 31-day month starting on a Saturday has used 6 + 31 = 37 cells and gets five more.
    while (celulas < 42) {
        l << QStringLiteral("<td>&nbsp;</td>");
        proximaCelula();
    }
    l << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<div class=\"Informacoes\">");
    // Built only after the loop has added the month's days. The last argument is false here and
    // true in TabelaResumo, which covers the whole calendar.
    const TResumoCalendario resumo(&doMes, m_tipos, false);
    for (int i = 0; i < resumo.Count(); ++i)
        l << QStringLiteral("<p>") + Html::Escapar(resumo.Item(i).Datas) + QStringLiteral(" - ") +
                 Html::Escapar(resumo.Item(i).Descricao) + QStringLiteral("</p>");
    l << QStringLiteral("<p><b>D. LETIVOS: ") + mes.DiasLetivos + QStringLiteral("</b></p>") << QStringLiteral("</div>")
      << QStringLiteral("</td>");
    return Linhas(l);
}

QString TLGImpressaoCalendario::DadosGerais() const
{
    const bool legenda = m_calendario->Legenda()->Count() > 0;
    // The separate summary belongs to landscape only: in portrait each month block already lists
    // its own dates below the grid.
    const bool resumo = m_tipos->Quantidade() > 0 && m_modelo == Paisagem;
    const bool periodos = m_calendario->ExistePeriodo();
    const bool informacoes = !m_calendario->InformacoesAdicionais().trimmed().isEmpty();
    // A lambda, so the tables are built only in the branches that print them. Either part may be
    // an empty string, and the information table learns whether periods stand above it.
    const auto periodosEInformacoes = [&] {
        return (periodos ? TabelaPeriodos() : QString()) + (informacoes ? TabelaInformacoes(periodos) : QString());
    };
    QString html = Linhas({QStringLiteral("<div id=\"DadosGerais\" class=\"Container\">"),
                           QStringLiteral("<table class=\"Container\" cellpadding=\"0\" cellspacing=\"0\">"),
                           QStringLiteral("<tr>")});
    // The first matching branch wins. The test for legend and summary without periods or
    // information must stay before the wider one for legend and summary, which would otherwise
    // leave an empty third column. The final branch takes a legend without a summary but with
    // periods, information or both.
    if (legenda && !resumo && !periodos && !informacoes) {
        html += Linhas({QStringLiteral("<td valign=\"top\" width=\"50%\">")}) + TabelaLegenda() +
                Linhas({QStringLiteral("</td>"), QStringLiteral("<td>&nbsp;</td>")});
    } else if (!legenda && informacoes) {
        html += Linhas({QStringLiteral("<div class=\"Informacoes\">"),
                        QStringLiteral("<p>") + Html::EscaparComQuebras(m_calendario->InformacoesAdicionais().trimmed()) +
                            QStringLiteral("</p>"),
                        QStringLiteral("</div>")});
    } else if (legenda && resumo && !periodos && !informacoes) {
        html += Linhas({QStringLiteral("<td valign=\"top\" width=\"49%\">")}) + TabelaLegenda() +
                Linhas({QStringLiteral("</td>"), kEspaco,
                        QStringLiteral("<td valign=\"top\">")}) +
                TabelaResumo() + Linhas({QStringLiteral("</td>")});
    } else if (legenda && resumo) {
        // Three columns of 30, 32 and 36 percent add up to 98, which leaves the remainder for the
        // two gaps between them.
        html += Linhas({QStringLiteral("<td valign=\"top\" class=\"Legenda\" width=\"30%\">")}) + TabelaLegenda() +
                Linhas({QStringLiteral("</td>"), kEspaco,
                        QStringLiteral("<td valign=\"top\" class=\"Resumo\" width=\"32%\">")}) +
                TabelaResumo() +
                Linhas({QStringLiteral("</td>"), kEspaco,
                        QStringLiteral("<td valign=\"top\" class=\"Periodos\" width=\"36%\">")}) +
                periodosEInformacoes() + Linhas({QStringLiteral("</td>")});
    } else if (legenda) {
        html += Linhas({QStringLiteral("<td valign=\"top\" width=\"49%\">")}) + TabelaLegenda() +
                Linhas({QStringLiteral("</td>"), kEspaco,
                        QStringLiteral("<td valign=\"top\" class=\"Periodos\">")}) +
                periodosEInformacoes() + Linhas({QStringLiteral("</td>")});
    }
    html += Linhas({QStringLiteral("</tr>"), QStringLiteral("</table>"), QStringLiteral("</div>")});
    return html;
}

QString TLGImpressaoCalendario::TabelaLegenda() const
{
    QStringList l{QStringLiteral("<table class=\"Dados\" cellpadding=\"0\" cellspacing=\"0\">"), QStringLiteral("<tr>"),
                  QStringLiteral("<td colspan=\"3\" class=\"Titulo\">LEGENDA</td>"), QStringLiteral("</tr>"),
                  QStringLiteral("<tr>"), QStringLiteral("<td class=\"Titulo\">SIGLA</td>"),
                  QStringLiteral("<td class=\"Titulo\">TIPO DE EVENTO</td>"),
                  QStringLiteral("<td class=\"Titulo\">D. LETIVO</td>"), QStringLiteral("</tr>")};
    // The rows come from the calendar's own legend, not from the chosen types, so the choice made
    // for the summary does not shorten it.
    const TLegendaCalendario* legenda = m_calendario->Legenda();
    for (int i = 0; i < legenda->Count(); ++i) {
        const TTipoEvento* tipo = legenda->Item(i);
        l << QStringLiteral("<tr>") << CelulaColorida(tipo, Sigla(tipo))
          << QStringLiteral("<td class=\"Descricao\">") + Html::Escapar(tipo->Descricao()) + QStringLiteral("</td>")
          << QStringLiteral("<td>") + ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo()) + QStringLiteral("</td>")
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
    return Linhas(l);
}

QString TLGImpressaoCalendario::TabelaResumo() const
{
    QStringList l{QStringLiteral("<table class=\"Dados\" cellpadding=\"0\" cellspacing=\"0\">"), QStringLiteral("<tr>"),
                  QStringLiteral("<td colspan=\"2\" class=\"Titulo\">RESUMO</td>"), QStringLiteral("</tr>"),
                  QStringLiteral("<tr>"), QStringLiteral("<td class=\"Titulo\">DATA</td>"),
                  QStringLiteral("<td class=\"Titulo\">EVENTO</td>"), QStringLiteral("</tr>")};
    // Works on the full calendar and the chosen types. DadosGerais asks for this table only when
    // at least one type was chosen, so it is not printed with headings alone for an empty choice.
    const TResumoCalendario resumo(m_calendario, m_tipos, true);
    for (int i = 0; i < resumo.Count(); ++i)
        l << QStringLiteral("<tr>") << QStringLiteral("<td>") + Html::Escapar(resumo.Item(i).Datas) + QStringLiteral("</td>")
          << QStringLiteral("<td class=\"Descricao\">") + Html::Escapar(resumo.Item(i).Descricao) + QStringLiteral("</td>")
          << QStringLiteral("</tr>");
    l << QStringLiteral("</table>");
    return Linhas(l);
}

QString TLGImpressaoCalendario::TabelaPeriodos() const
{
    QStringList l{QStringLiteral("<table class=\"Dados\" cellpadding=\"0\" cellspacing=\"0\">"),
                  QStringLiteral("<tr>"),
                  QStringLiteral("<td colspan=\"4\" class=\"Titulo\">"),
                  QStringLiteral("PERÍODOS"),
                  QStringLiteral("</td>"),
                  QStringLiteral("</tr>"),
                  QStringLiteral("<tr>")};
    // The titles are narrow strings with accents and so need decoding from UTF-8; the weekday
    // letters in BlocoMes are plain ASCII and do without. Their number must match the colspan of 4
    // and the four values per row below.
    for (const char* titulo : {"PERÍODO LETIVO", "INÍCIO/TÉRMINO", "D. LETIVOS", "CONSELHO CLASSE"})
        l << QStringLiteral("<td class=\"Titulo\">") + QString::fromUtf8(titulo) + QStringLiteral("</td>");
    l << QStringLiteral("</tr>");
    const TPeriodosCalendario periodos(m_calendario);
    for (int i = 0; i < periodos.Count(); ++i) {
        // A reference into the local list, valid only while that list exists.
        const TItemPeriodo& periodo = periodos.Item(i);
        l << QStringLiteral("<tr>");
        // The order follows the titles above. The four values are turned into text first, so one
        // loop escapes them all; number 1 prints as "1º".
        for (const QString& valor : {QString::number(periodo.Numero) + QStringLiteral("º"), periodo.Datas,
                                     QString::number(periodo.DiasLetivos), periodo.Conselho})
            l << QStringLiteral("<td>") << Html::Escapar(valor) << QStringLiteral("</td>");
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
    return Linhas(l);
}

QString TLGImpressaoCalendario::TabelaInformacoes(bool aposPeriodos) const
{
    QStringList l{QStringLiteral("<table class=\"Container Informacoes\">")};
    // Adds a small gap below the periods table; without periods the text starts at the top of its
    // column.
    if (aposPeriodos)
        l << QStringLiteral("<tr><td height=\"10px\"></td></tr>");
    // Trimmed in the same way as the test in DadosGerais, so text made of blanks alone does not
    // reach this table.
    l << QStringLiteral("<tr>") << QStringLiteral("<td>")
      << QStringLiteral("<p>") + Html::EscaparComQuebras(m_calendario->InformacoesAdicionais().trimmed()) +
             QStringLiteral("</p>")
      << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>");
    return Linhas(l);
}
