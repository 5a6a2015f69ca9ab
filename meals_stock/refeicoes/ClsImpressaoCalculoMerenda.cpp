/*
 * Prints a meal calculation as a one-page HTML document. The static entry wraps the caller's
 * calculation in a short-lived page object and runs the base class's printing on it. The markup
 * comes from MontarHtml, which reads the calculation through a const reference, so nothing is
 * copied or changed on the way.
 */
#include "ClsImpressaoCalculoMerenda.h"

#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntCalculoMerenda.h"
#include "UntExcecoes.h"

namespace {
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}
}  // namespace

// The page keeps a reference to the calculation, so the calculation has to outlive the page.
// Imprimir meets this by building and dropping the page within one call.
TImpressaoCalculoMerenda::TImpressaoCalculoMerenda(const TCalculoMerenda& calculo)
    : TDocumentoImpresso(QStringLiteral("Cálculo de merenda")), m_calculo(calculo)
{
    SetTextoLog(QStringLiteral("IMPRESSÃO DO CÁLCULO DE MERENDA"));
}

void TImpressaoCalculoMerenda::Imprimir(const TCalculoMerenda& calculo)
{
    try {
        TImpressaoCalculoMerenda pagina(calculo);
        // The call names the base class because the static Imprimir of this class hides the
        // inherited one.
        pagina.TDocumentoImpresso::Imprimir();
    } catch (const DBConnectionException&) {
        // The lost connection goes on to the caller without a message here. Its handler stands
        // before the general one, which could otherwise take it.
        throw;
    } catch (const std::exception&) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("imprimir o cálculo de merenda"), QString()));
    }
}

QString TImpressaoCalculoMerenda::MontarHtml()
{
    const QString separador = QStringLiteral("&nbsp;&nbsp; -&nbsp;&nbsp;");
    const QString celula = QStringLiteral("style=\"border: 1px solid #999999;\"");
    QString html = QStringLiteral(
        "<html>\n<style type=\"text/css\">.NovaPagina {page-break-after: always;}</style>\n<head>\n"
        "<meta http-equiv=\"Content-Language\" content=\"pt-br\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
        "<title>Cálculo de merenda | Velkor +</title>\n</head>\n<body>\n");
    html += QStringLiteral("<table align=\"center\" width=\"700\" cellspacing=\"0\" cellpadding=\"0\">\n");
    html += QStringLiteral("<tr><td>%1</td></tr>\n<tr><td>&nbsp;</td></tr>\n").arg(ImpressaoUtils::Cabecalho(11, 7));
    html += QStringLiteral("<tr><td align=\"center\" style=\"font-family: Arial; font-size: 12pt; font-weight: bold;\">"
                           "CÁLCULO DE MERENDA</td></tr>\n");
    // The four texts go into a single arg call, which fills the markers in one pass. A programme
    // name that contains "%3" is therefore printed as it is.
    html += QStringLiteral("<tr><td style=\"font-family: Arial; font-size: 8pt;\"><b>Programa:</b> %1%2"
                           "<b>N°. alunos:</b> %3%2<b>N°. semanas:</b> %4</td></tr>\n<tr><td>&nbsp;</td></tr>\n")
                .arg(E(m_calculo.Programa()), separador, QString::number(m_calculo.NumeroAlunos()),
                     QString::number(m_calculo.NumeroSemanas()));
    html += QStringLiteral("<tr><td><table width=\"678\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: "
                           "Arial; font-size: 8pt; border-collapse: collapse;\">\n<tr><td width=\"50%\" %1><b>ALIMENTO"
                           "</b></td><td width=\"10%\" align=\"center\" %1><b>N° DIAS</b></td><td width=\"20%\" "
                           "align=\"center\" %1><b>N° REFEIÇÕES / DIA</b></td><td width=\"20%\" align=\"center\" %1>"
                           "<b>QUANTIDADE</b></td></tr>\n")
                .arg(celula);
    // An empty list leaves just the title row in the table.
    for (const TProgramaPercapita* link : *m_calculo.ProgramasPercapita())
        html += QStringLiteral("<tr class=\"Produto\"><td %1>%2</td><td align=\"center\" %1>%3</td>"
                               "<td align=\"center\" %1>%4</td><td align=\"center\" %1>%5&nbsp;%6</td></tr>\n")
                    .arg(celula, E(link->NomeProduto()), QString::number(link->NumeroDias()),
                         QString::number(link->NumeroRefeicoes()), CalculoMerenda::FormatarTotal(link->Total()),
                         E(link->UnidadeMedida()));
    html += QStringLiteral("</table></td></tr>\n");
    // The clock is read once, so date and time belong together even when midnight passes between
    // the two formats.
    const QDateTime agora = Agora();
    html += QStringLiteral("<tr><td align=\"center\"><font face=\"Arial\" size=\"1\">%1 - %2</font></td></tr>\n")
                .arg(agora.toString(QStringLiteral("dd/MM/yyyy")), agora.toString(QStringLiteral("HH:mm")));
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html;
}
