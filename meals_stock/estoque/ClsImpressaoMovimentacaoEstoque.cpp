/*
 * Builds and prints the stock control report of a school for a period. The static entry reads the
 * lines through the stock logic, completes the header with the school's signer and runs the base's
 * print; an empty report is refused by an exception that ends as a message. The HTML is a run of
 * fixed-height pages, each with the title, a grid padded to its full number of rows and the
 * closing block.
 */
#include "ClsImpressaoMovimentacaoEstoque.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntControlesMerenda.h"
#include "UntExcecoesMerenda.h"
#include "UntLGControlUtils.h"

#include <cmath>

namespace {
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

const char* kCelula = "style=\"border: 1px solid #999999;\"";
}  // namespace

TImpressaoMovimentacaoEstoque::TImpressaoMovimentacaoEstoque(TListaItensMovImpressao linhas,
                                                             TCabecalhoControleEstoque cabecalho)
    : TDocumentoImpresso(QStringLiteral("Controle de estoque")), m_linhas(std::move(linhas)),
      m_cabecalho(std::move(cabecalho))
{
}

// The lines are read first and the school is looked up when there are some, so an empty period
// costs no second query. Failures other than the lack of data are not caught here and go on to the
// caller.
void TImpressaoMovimentacaoEstoque::Imprimir(TLGMovEstoque& logica, int codigoEscola, const QString& nomeEscola,
                                             TData inicio, TData fim, const QString& grupo)
{
    try {
        TCabecalhoControleEstoque cabecalho;
        cabecalho.NomeEscola = nomeEscola;
        cabecalho.Inicio = inicio;
        cabecalho.Fim = fim;
        // Today's date is taken once and kept in the header, so the pages agree even if midnight
        // passes while they are built.
        cabecalho.Hoje = QDate::currentDate();
        TListaItensMovImpressao linhas = logica.MovimentacaoPeriodo(codigoEscola, grupo, inicio, fim);
        if (!linhas.empty()) {
            // When the school is not found these four fields stay blank, and the blank post then
            // leaves out the signature.
            if (const auto escola = logica.RecuperarEscola(codigoEscola)) {
                cabecalho.Municipio = escola->Municipio();
                cabecalho.Cargo = escola->CargoI();
                cabecalho.Responsavel = escola->ResponsavelI();
                cabecalho.Autorizacao = escola->AutorizacaoI();
            }
        }
        // The lines are moved into the report, so linhas must not be used after this; the header
        // is copied.
        TImpressaoMovimentacaoEstoque relatorio(std::move(linhas), cabecalho);
        // The qualified call reaches the base's print, which the static Imprimir of this class
        // hides.
        relatorio.TDocumentoImpresso::Imprimir();
    } catch (const RelatorioSemDadosException& e) {
        TMensagem::Informacao(e.Mensagem());
    }
}

int TImpressaoMovimentacaoEstoque::Paginas(int linhas)
{
    // Division rounded up: 35 lines make 69 / 35 = 1 page and 36 make 70 / 35 = 2.
    return linhas <= 0 ? 0 : (linhas + kLinhasPagina - 1) / kLinhasPagina;
}

QString TImpressaoMovimentacaoEstoque::Numero(double valor)
{
    // Rounding comes before the test for a whole number, so 2.999 becomes 3 and prints as "3"
    // instead of "3,00". A whole 1500 prints as "1500", without a thousand point, while 1500.5
    // goes on to "1.500,50".
    const double arredondado = Decimal::Arredondar(valor, 2);
    if (arredondado == std::trunc(arredondado))
        return QString::number(qint64(arredondado));
    return ControlesMerenda::Quantidade(arredondado);
}

void TImpressaoMovimentacaoEstoque::ValidarParametros()
{
    if (m_linhas.empty())
        throw RelatorioSemDadosException(
            QStringLiteral("O relatório não foi gerado, pois não existe movimentação para o período informado."));
}

void TImpressaoMovimentacaoEstoque::RegistrarLog(const QString&)
{
}

QString TImpressaoMovimentacaoEstoque::MontarHtml()
{
    QString html = QStringLiteral(
        "<html>\n<style type=\"text/css\">.NovaPagina {page-break-after: always;}</style>\n<head>\n"
        "<meta http-equiv=\"Content-Language\" content=\"pt-br\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
        "<title>Controle de estoque | Velkor +</title>\n</head>\n<body>\n");
    const int paginas = Paginas(int(m_linhas.size()));
    for (int pagina = 1; pagina <= paginas; ++pagina)
        html += Pagina(pagina, paginas);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QString TImpressaoMovimentacaoEstoque::Pagina(int pagina, int paginas) const
{
    const TCabecalhoControleEstoque& c = m_cabecalho;
    const QString celula = QString::fromLatin1(kCelula);
    // The last page has no page-break class, which would otherwise push out a blank sheet.
    QString html = QStringLiteral("<table align=\"center\" width=\"678\" cellspacing=\"0\" cellpadding=\"0\"%1>\n")
                       .arg(pagina < paginas ? QStringLiteral(" class=\"NovaPagina\"") : QString());
    html += QStringLiteral("<tr><td>%1</td></tr>\n").arg(ImpressaoUtils::Cabecalho(11, 7));
    html += QStringLiteral("<tr><td align=\"center\"><font face=\"Arial\" size=\"4\"><b>RELATÓRIO DE CONTROLE DE\t"
                           "ESTOQUE</b></font></td></tr>\n");
    html += QStringLiteral("<tr><td><font face=\"Arial\" size=\"1\">Período: <b>%1</b> até <b>%2</b> &nbsp;-&nbsp; "
                           "</b>Escola: </font><b>%3</b></td></tr>\n")
                .arg(c.Inicio.Formatar(), c.Fim.Formatar(), E(c.NomeEscola));
    // Six columns whose widths add up to 100% (45 + 15 + 4 x 10). The data row and the blank row
    // below must keep the same number of cells.
    html += QStringLiteral("<tr><td><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: "
                           "Arial; font-size: 8pt;\">\n<tr><td width=\"45%\" %1>DISCRIMINAÇÃO</td>"
                           "<td width=\"15%\" %1>RECURSO(S)</td><td width=\"10%\" %1>SALDO ANT.</td>"
                           "<td width=\"10%\" %1>RECEBIDO</td><td width=\"10%\" %1>CONSUMO</td>"
                           "<td width=\"10%\" %1>SALDO</td></tr>\n")
                .arg(celula);
    // Every page has its 35 rows: the last is filled with blank ones.
    const int primeira = (pagina - 1) * kLinhasPagina;
    // The loop runs over the rows of the page, not over the lines. With 50 lines, page 2 covers
    // indexes 35 to 69: 35 to 49 are products and the other 20 rows are blank, so the closing
    // block sits at the same row on each page.
    for (int i = primeira; i < primeira + kLinhasPagina; ++i) {
        if (i < int(m_linhas.size())) {
            const TItemMovImpressao& linha = m_linhas[size_t(i)];
            // The resource is cut to 20 characters before it is escaped; cutting afterwards could
            // split an entity such as &amp; and print its pieces.
            html += QStringLiteral("<tr class=\"LinhaProduto\"><td %1>%2</td><td %1>%3</td><td %1 align=\"right\">%4"
                                   "</td><td %1 align=\"right\">%5</td><td %1 align=\"right\">%6</td>"
                                   "<td %1 align=\"right\">%7</td></tr>\n")
                        .arg(celula, E(linha.NomeProduto), E(linha.Recurso.left(20)), Numero(linha.SaldoAnterior),
                             Numero(linha.Recebido), Numero(linha.Consumo), Numero(linha.Saldo));
        } else {
            html += QStringLiteral("<tr class=\"LinhaVazia\">");
            // One blank cell for each of the six columns; the non-breaking space keeps the cell
            // from being empty, so the row holds its height.
            for (int coluna = 0; coluna < 6; ++coluna)
                html += QStringLiteral("<td %1>&nbsp;</td>").arg(celula);
            html += QStringLiteral("</tr>\n");
        }
    }
    html += QStringLiteral("</table></td></tr>\n");
    // The closing block: where and when, and the school's signer.
    html += QStringLiteral("<tr><td style=\"font-family: Arial; font-size: 8pt; border-bottom: 1px solid #999999;\">"
                           "%1, %2 de %3 de %4</td></tr>\n")
                .arg(E(c.Municipio), ControlUtils::FormatarDiaMes(QStringLiteral("DAY"), c.Hoje),
                     ControlUtils::NomeMes(c.Hoje.month()), QString::number(c.Hoje.year()));
    // A tall empty row that leaves room to sign above the line drawn by the next block.
    html += QStringLiteral("<tr><td style=\"font-size: 34pt;\">&nbsp;</td></tr>\n");
    // The post alone decides whether there is a signature: with a post and no name, the line is
    // still drawn, above an empty name.
    if (!c.Cargo.trimmed().isEmpty())
        html += QStringLiteral("<tr><td><table width=\"100%\"><tr><td width=\"30%\"></td>"
                               "<td width=\"40%\" align=\"center\" style=\"border-top: 1px solid #999999; "
                               "font-family: Arial;\"><b style=\"font-size: 8pt;\">%1</b><br>"
                               "<span style=\"font-size: 6pt;\">%2<br>%3</span></td><td width=\"30%\"></td></tr>"
                               "</table></td></tr>\n")
                    .arg(E(c.Responsavel), E(c.Cargo), E(c.Autorizacao));
    html += QStringLiteral("</table>\n");
    return html;
}
