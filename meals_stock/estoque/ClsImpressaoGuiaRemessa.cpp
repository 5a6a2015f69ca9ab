/*
 * Builds the remittance guide of a stock exit as one HTML text and prints it through the
 * printed-document base. The static entry creates a short-lived document and runs the base's
 * print; a guide without lines is refused by an exception, which the entry turns into a message.
 * The page count comes from the number of lines, and each page is a table of its own that repeats
 * the header, the receipt and the closing boxes around its slice of the lines.
 */
#include "ClsImpressaoGuiaRemessa.h"

#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntControlesMerenda.h"
#include "UntExcecoesMerenda.h"

namespace {
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// A number is written only when it is at least 1.
QString NumeroOuVazio(int valor)
{
    // RecuperarMovimentacao reads a NULL column as 0, so a number that was not informed leaves its
    // box blank instead of printing a 0.
    return valor >= 1 ? QString::number(valor) : QString();
}

const char* kCelula = "style=\"font-family: Arial; border: 1px solid #999999;\"";
}  // namespace

// The movement is kept as a reference and must outlive this object; a temporary passed here would
// leave it dangling. The lines are taken by value and moved in, so later changes to the caller's
// list do not reach the guide.
TImpressaoGuiaRemessa::TImpressaoGuiaRemessa(const TMovEstoque& movimentacao, TLinhasGuiaRemessa linhas)
    : TDocumentoImpresso(QStringLiteral("Movimentação do estoque")), m_movimentacao(movimentacao),
      m_linhas(std::move(linhas))
{
}

void TImpressaoGuiaRemessa::Imprimir(const TMovEstoque& movimentacao, const TLinhasGuiaRemessa& linhas)
{
    try {
        TImpressaoGuiaRemessa guia(movimentacao, linhas);
        // The base's name has to be written out: the static Imprimir of this class hides the
        // inherited one, and a plain guia.Imprimir() would look for the static's two arguments.
        guia.TDocumentoImpresso::Imprimir();
    } catch (const RelatorioSemDadosException& e) {
        TMensagem::Informacao(e.Mensagem());
    }
}

int TImpressaoGuiaRemessa::Paginas(int linhas)
{
    // Rounds the division up, so a partly filled last page counts: 42 lines give 83 / 42 = 1 page,
    // 43 give 84 / 42 = 2. Zero or a negative count gives no page.
    return linhas <= 0 ? 0 : (linhas + kLinhasPagina - 1) / kLinhasPagina;
}

void TImpressaoGuiaRemessa::ValidarParametros()
{
    // This exception type is the one Imprimir catches and shows as information; another type
    // thrown here would pass through to the caller.
    if (m_linhas.isEmpty())
        throw RelatorioSemDadosException(QStringLiteral("O relatório não foi gerado, pois não existem produtos."));
}

void TImpressaoGuiaRemessa::RegistrarLog(const QString&)
{
}

QString TImpressaoGuiaRemessa::MontarHtml()
{
    QString html = QStringLiteral(
        "<html>\n<style type=\"text/css\">.NovaPagina {page-break-after: always;}</style>\n<head>\n"
        "<meta http-equiv=\"Content-Language\" content=\"pt-br\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
        "<title>Movimentação do estoque | Velkor +</title>\n</head>\n<body>\n");
    const int paginas = Paginas(int(m_linhas.size()));
    // Pages count from 1, which Pagina relies on to find its first line. With no lines the loop
    // does not run and the document has an empty body.
    for (int pagina = 1; pagina <= paginas; ++pagina)
        html += Pagina(pagina, paginas);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QString TImpressaoGuiaRemessa::Pagina(int pagina, int paginas) const
{
    const TMovEstoque& m = m_movimentacao;
    const QString celula = QString::fromLatin1(kCelula);
    // The class that breaks the page goes on each table but the last; on the last one it would ask
    // for a further, blank sheet.
    QString html = QStringLiteral("<table align=\"center\" width=\"678\" cellspacing=\"0\" cellpadding=\"0\"%1>\n")
                       .arg(pagina < paginas ? QStringLiteral(" class=\"NovaPagina\"") : QString());
    // 1-2: letterhead and title.
    html += QStringLiteral("<tr><td colspan=\"6\">%1</td></tr>\n").arg(ImpressaoUtils::Cabecalho(11, 7));
    html += QStringLiteral("<tr><td colspan=\"6\" align=\"center\" style=\"font-family: Arial; font-size: 8pt;\">"
                           "<b>PROGRAMA NACIONAL DE ALIMENTAÇÃO ESCOLAR</b></td></tr>\n");
    // 3: the header box.
    const TData data = m.Data();
    // The multi-argument arg fills the markers in a single pass, so a text such as "%3" inside a
    // destination is printed as it is and not replaced. The percent sign of a width is followed by
    // a quote, not a digit, and so is no marker. A date that is not defined leaves day, month and
    // year blank.
    html += QStringLiteral("<tr style=\"font-size: 7pt;\">"
                           "<td colspan=\"2\" %1>&nbsp;O SETOR DE MERENDA ESCOLAR REMETE AO (À):<br><b>%2</b></td>"
                           "<td %1 align=\"center\">MARQUE X<br><table><tr><td %1>&nbsp;&nbsp;</td><td>URBANA</td>"
                           "<td %1>&nbsp;&nbsp;</td><td>RURAL</td></tr></table></td>"
                           "<td %1 align=\"center\">GUIA DE REMESSA<br>Nº<br><b>%3</b></td>"
                           "<td colspan=\"2\" %1 align=\"center\">DATA DE REMESSA<table width=\"100%\"><tr>"
                           "<td align=\"center\">DIA</td><td align=\"center\">MÊS</td><td align=\"center\">ANO</td></tr>"
                           "<tr><td align=\"center\">%4</td><td align=\"center\">%5</td><td align=\"center\">%6</td>"
                           "</tr></table></td></tr>\n")
                .arg(celula, E(m.Destino()), NumeroOuVazio(m.NumeroDocumento()),
                     data.Definida() ? QString::number(data.Dia()) : QString(),
                     data.Definida() ? QString::number(data.Mes()) : QString(),
                     data.Definida() ? QString::number(data.Ano()) : QString());
    html += QStringLiteral("<tr style=\"font-size: 7pt;\"><td colspan=\"2\" %1>&nbsp;RECURSO(S): %2</td>"
                           "<td colspan=\"2\" %1>&nbsp;Nº DE ALUNOS: %3</td><td colspan=\"2\" %1>&nbsp;Nº DE DIAS: %4</td>"
                           "</tr>\n")
                .arg(celula, E(m.Recurso()), NumeroOuVazio(m.NumeroAlunos()), NumeroOuVazio(m.NumeroDias()));
    // 4: the lines of this page.
    html += QStringLiteral("<tr style=\"font-size: 8pt;\"><td colspan=\"2\" width=\"40%\" align=\"center\" %1>"
                           "ALIMENTO REMETIDO<br>(ORDEM ALFABÉTICA)</td>"
                           "<td colspan=\"4\" width=\"60%\" align=\"center\" %1>COMUNICAÇÃO DE REMESSA<table "
                           "width=\"100%\"><tr><td width=\"34%\" align=\"center\">QUANTIDADE</td><td width=\"33%\" "
                           "align=\"center\">MARCA</td><td width=\"33%\" align=\"center\">VALIDADE*</td></tr></table>"
                           "</td></tr>\n")
                .arg(celula);
    // The slice runs from primeira up to, but not including, ultima. With 50 lines, page 2 starts
    // at index 42 and stops at min(84, 50) = 50, so it prints 8 lines; the cut by the list's size
    // keeps the last page from reading past the end.
    const int primeira = (pagina - 1) * kLinhasPagina;
    const int ultima = std::min<int>(pagina * kLinhasPagina, int(m_linhas.size()));
    for (int i = primeira; i < ultima; ++i) {
        const TLinhaGuiaRemessa& linha = m_linhas[i];
        // The spans add up to the six columns of the page table (2 + 2 + 1 + 1), as in the other
        // rows; a new cell here needs the spans of the whole page changed with it. Quantity and
        // unit share one cell.
        html += QStringLiteral("<tr class=\"LinhaGuia\" style=\"font-family: Arial; font-size: 8pt;\">"
                               "<td colspan=\"2\" %1>%2</td><td colspan=\"2\" %1 align=\"center\">%3 %4</td>"
                               "<td %1 align=\"center\">%5</td><td %1 align=\"center\">%6</td></tr>\n")
                    .arg(celula, E(linha.NomeProduto), ControlesMerenda::Quantidade(linha.Quantidade),
                         E(linha.UnidadeMedida), E(linha.Marca), linha.Validade.Formatar());
    }
    // 5: notes, receipt and signatures.
    html += QStringLiteral("<tr style=\"font-size: 7pt;\"><td colspan=\"6\" %1>OBS: %2</td></tr>\n")
                .arg(celula, Html::EscaparComQuebras(m.Observacao()));
    // The one value placed here is the cell style, used again through %1. The empty boxes carry a
    // non-breaking space on a second line to give them height for handwriting.
    html += QStringLiteral(
                "<tr style=\"font-size: 7pt;\"><td colspan=\"3\" %1>Recebi do PNAE os alimentos acima, Patrimônio "
                "da <br>União, por cuja guarda, conservação e aplicação<br>responsabilizo-me.</td>"
                "<td colspan=\"3\" %1>&nbsp;Assinatura do responsável</td></tr>\n"
                "<tr style=\"font-size: 7pt;\"><td colspan=\"3\" %1>&nbsp;Nome:</td><td colspan=\"3\" %1>&nbsp;Cargo:</td>"
                "</tr>\n<tr style=\"font-size: 7pt;\"><td %1>LOCAL<br>&nbsp;</td><td %1>DIA<br>&nbsp;</td><td %1>MÊS<br>"
                "&nbsp;</td><td %1>ANO<br>&nbsp;</td><td colspan=\"2\" %1>&nbsp;Identidade:</td></tr>\n")
                .arg(celula);
    // 6-7: the footnote, the remarks boxes and the closing line.
    html += QStringLiteral(
                "<tr><td colspan=\"6\" style=\"font-family: Arial; font-size: 7pt;\">&nbsp;* As datas de validade e "
                "marcas dos produtos acima mencionados poderão ser descritas manualmente, conforme estoque da merenda "
                "escolar.</td></tr>\n"
                "<tr style=\"font-size: 7pt;\"><td colspan=\"6\" %1>ANOTAÇÕES/SUGESTÕES OU RECLAMAÇÕES:<br>&nbsp;</td>"
                "</tr>\n<tr style=\"font-size: 7pt;\"><td colspan=\"6\" %1>&nbsp;Os produtos a serem devolvidos e "
                "remanejados, não deverão ter data de validade inferior a 20 dias, contados a partir do dia da "
                "devolução.</td></tr>\n"
                "<tr style=\"font-size: 7pt;\"><td colspan=\"6\" %1>DEVOLUÇÕES:<br>&nbsp;</td></tr>\n"
                "<tr style=\"font-size: 7pt;\"><td colspan=\"6\" %1>JUSTIFICATIVA DA DEVOLUÇÃO DO PRODUTO:<br>&nbsp;"
                "</td></tr>\n<tr><td colspan=\"6\" align=\"center\" style=\"font-family: Arial; font-size: 9pt;\">"
                "<b>FAVOR NÃO RASURAR A GUIA. PREENCHA SOMENTE NOS LUGARES INDICADOS ACIMA.</b></td></tr>\n")
                .arg(celula);
    html += QStringLiteral("</table>\n");
    return html;
}
