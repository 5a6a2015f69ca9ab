/*
 * Builds the report as one HTML string from a document already loaded. MontarHtml joins the head
 * and the body, and MontarCorpo fixes the order of the sections. The table and the footer share
 * m_linhas: MontarTabelaDiarios counts the rows as it writes them and MontarRodape prints that
 * count, so the table has to be built first. The document is held by reference and must outlive
 * this object.
 */
#include "UntImpressaoImportacaoDiariosClasse.h"

#include "ClsLinhasImportacao.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// Both values go into one arg call, which fills the markers in a single pass. An address holding
// "%20" would lose its "%2" to the media name if the calls were chained.
QString Estilo(const QString& caminho, const char* midia)
{
    return QStringLiteral("  <link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" media=\"%2\">\n")
        .arg(E(Html::Endereco(caminho)), QLatin1String(midia));
}

// An empty value becomes a non-breaking space so the cell still has content. The entity bypasses
// E, which would turn it into visible text.
QString Celula(const QString& texto)
{
    return QStringLiteral("<td>%1</td>").arg(texto.isEmpty() ? QStringLiteral("&nbsp;") : E(texto));
}
}  // namespace

TImpressaoImportacaoDiariosClasse::TImpressaoImportacaoDiariosClasse(const TDocumentoDiario& documento)
    : TDocumentoImpresso(QStringLiteral("Importação de diários de classe | Velkor +")), m_documento(documento)
{
    SetTextoLog(QStringLiteral("IMPRESSÃO DO RELATÓRIO DE IMPORTAÇÃO DE DIÁRIOS DE CLASSE"));
}

void TImpressaoImportacaoDiariosClasse::ValidarParametros()
{
}

QString TImpressaoImportacaoDiariosClasse::MontarHtml()
{
    // Reset here so that building the page twice does not add the second count to the first.
    m_linhas = 0;
    return QStringLiteral("<html>\n") + MontarCabecalhoHtml() + QStringLiteral("<body>\n") + MontarCorpo()
           + QStringLiteral("</body>\n</html>\n");
}

QString TImpressaoImportacaoDiariosClasse::MontarCabecalhoHtml() const
{
    // The print sheet comes last, so at equal specificity its rules win over the others on paper.
    return QStringLiteral("<head>\n  <meta charset=\"windows-1252\">\n  <title>%1</title>\n").arg(E(Titulo()))
           + Estilo(CaminhoCssReset(), "all") + Estilo(CaminhoCssBase(), "all")
           + Estilo(CaminhoCssRelatorioImportacaoDiarios(), "all") + Estilo(CaminhoCssBaseprn(), "print")
           + QStringLiteral("</head>\n");
}

QString TImpressaoImportacaoDiariosClasse::MontarCorpo()
{
    QString corpo = QStringLiteral("<div id=\"PaginaFixaRetrato\">\n");
    corpo += ImpressaoUtils::Timbre();
    corpo += QStringLiteral("<br>\n<div class=\"Titulo\">IMPORTAÇÃO DE DIÁRIOS DE CLASSE</div>\n<br>\n");
    corpo += MontarDadosArquivo() + QStringLiteral("<br>\n");
    corpo += MontarTabelaDiarios() + QStringLiteral("<br>\n");
    corpo += MontarRodape();
    return corpo + QStringLiteral("</div>\n");
}

QString TImpressaoImportacaoDiariosClasse::MontarDadosArquivo() const
{
    QString tabela = QStringLiteral("<table class=\"Cabecalho\">\n");
    const QPair<const char*, QString> linhas[] = {{"Professor: ", LinhasImportacao::Professor(m_documento)},
                                                   {"Escola: ", LinhasImportacao::Escola(m_documento)},
                                                   {"Curso: ", LinhasImportacao::Curso(m_documento)}};
    for (const auto& [rotulo, valor] : linhas)
        tabela += QStringLiteral("<tr><td>%1<strong>%2</strong></td></tr>\n").arg(QLatin1String(rotulo), E(valor));
    return tabela + QStringLiteral("</table>\n");
}

QString TImpressaoImportacaoDiariosClasse::MontarTabelaDiarios()
{
    QString tabela = QStringLiteral("<table class=\"TabelaDiarios\">\n<tr class=\"Titulo\"><td>Série</td><td>Turma</td>"
                                    "<td>Disciplina</td><td>Período letivo</td><td>Situação</td>"
                                    "<td>Data/hora da importação</td></tr>\n");
    for (const TLinhaImportacao& l : LinhasImportacao::Linhas(m_documento)) {
        tabela += QStringLiteral("<tr>") + Celula(l.Serie) + Celula(l.Turma) + Celula(l.Disciplina)
                  + Celula(l.NomePeriodo) + Celula(l.Situacao) + Celula(l.DataHora) + QStringLiteral("</tr>\n");
        ++m_linhas;
    }
    return tabela + QStringLiteral("</table>\n");
}

QString TImpressaoImportacaoDiariosClasse::MontarRodape() const
{
    // The clock is read once: two readings around midnight could pair the old day with 00:00.
    const QDateTime agora = Agora();
    // The first arg takes %1, the lowest marker; the second call then fills %2 and %3.
    return QStringLiteral("<p class=\"Rodape\">Total de diários: <strong>%1</strong></p>\n<br>\n"
                          "<p class=\"Rodape\">%2 - %3</p>\n")
        .arg(m_linhas)
        .arg(agora.date().toString(QStringLiteral("dd/MM/yyyy")), agora.time().toString(QStringLiteral("HH:mm")));
}
