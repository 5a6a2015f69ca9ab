/*
 * Turns a query grid into one HTML page, written as a string from top to bottom. MontarHtml
 * fetches the rows, takes the visible columns, adds up the numeric ones while it writes the rows,
 * and closes with the totals and the number of rows. A column's type chooses its CSS class, and
 * its type and caption together decide whether it gets a total. The grid belongs to the caller and
 * is moved during the work, so its controls and current row are restored at the end.
 */
#include "UntImpressaoGrid.h"

#include "ClsGradeSaida.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

#include <QScopeGuard>

#include <cmath>

namespace {

QString Classe(EnTipoColunaSaida tipo)
{
    switch (tipo) {
    case EnTipoColunaSaida::Inteiro: return QStringLiteral("ValorInteiro");
    case EnTipoColunaSaida::Real: return QStringLiteral("ValorReal");
    case EnTipoColunaSaida::Data:
    case EnTipoColunaSaida::DataHora: return QStringLiteral("ValorData");
    default: return QStringLiteral("ValorTexto");
    }
}

// The content goes in as it is, so callers escape it first; the totals row relies on this for its
// "&nbsp;". Both markers are replaced in one call, so a "%1" or "%2" inside the content is left
// alone.
QString Celula(const QString& classe, const QString& conteudo)
{
    return QStringLiteral("<td class=\"%1\">%2</td>\n").arg(classe, conteudo);
}

QString Estilo(const QString& caminho, const QString& midia)
{
    return QStringLiteral("<link rel=\"stylesheet\" href=\"%1\" media=\"%2\">\n")
        .arg(Html::Escapar(Html::Endereco(caminho)), midia);
}

}

TImpressaoGrid::TImpressaoGrid(const TGradeSaida& grade, const QString& descricaoFiltros, const QString& titulo)
    : TDocumentoImpresso(titulo), m_grade(grade), m_descricaoFiltros(descricaoFiltros)
{
}

// Integers are totalled only by exact caption, so a numeric code, whose sum means nothing, stays
// out unless it is named here.
const QStringList& TImpressaoGrid::ColunasInteirasTotalizadas()
{
    // The counts of the classes' grid.
    static const QStringList colunas = {QStringLiteral("Alunos matriculados"), QStringLiteral("Alunos na turma"),
                                        QStringLiteral("Vagas")};
    return colunas;
}

// While this list is empty, every real column gets a total.
const QStringList& TImpressaoGrid::ColunasReaisSemTotal()
{
    static const QStringList colunas;
    return colunas;
}

const QStringList& TImpressaoGrid::ColunasTextoQuebra()
{
    // Calendars' additional information; the observations of courses,
    // staff, classes, students, books and stock movements.
    static const QStringList colunas = {QStringLiteral("Informações adicionais"), QStringLiteral("Observações")};
    return colunas;
}

void TImpressaoGrid::ValidarParametros()
{
}

QString TImpressaoGrid::MontarHtml()
{
    // The row is noted before the fetch can move it. The guard then enables the controls and goes
    // back to the row on every way out, an exception included.
    const int linhaAtual = m_grade.LinhaAtual();
    m_grade.DesabilitarControles();
    const auto restaurar = qScopeGuard([this, linhaAtual] {
        m_grade.HabilitarControles();
        m_grade.IrParaLinha(linhaAtual);
    });

    m_grade.BuscarTodas();
    // Counted after the fetch, so that the rows it brings in are printed and totalled too.
    const int linhas = m_grade.QuantidadeLinhas();
    const QList<TColunaSaida> colunas = m_grade.ColunasVisiveis();

    QString html = QStringLiteral("<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>%1 | Velkor +</title>\n")
                       .arg(Html::Escapar(Titulo()));
    html += Estilo(CaminhoCssReset(), QStringLiteral("all")) + Estilo(CaminhoCssBase(), QStringLiteral("all"))
            + Estilo(CaminhoCssBaseprn(), QStringLiteral("print"));
    html += QStringLiteral("</head>\n<body>\n<div id=\"Pagina\">\n");
    html += ImpressaoUtils::Timbre();
    html += QStringLiteral("<div id=\"Corpo\">\n<div class=\"Titulo\">%1</div>\n").arg(Html::Escapar(Titulo()));
    if (!m_descricaoFiltros.isEmpty())
        html += QStringLiteral("<table class=\"TabelaFiltros\">\n<tr>\n<td class=\"LabelFiltro\">Filtros:</td>\n"
                               "<td class=\"DadosFiltro\">%1</td>\n</tr>\n</table>\n")
                    .arg(Html::EscaparComQuebras(m_descricaoFiltros));

    html += QStringLiteral("<table class=\"TabelaRegistros\">\n<tr class=\"CabecalhoColuna\">\n");
    for (const TColunaSaida& coluna : colunas)
        html += Celula(Classe(coluna.Tipo), Html::Escapar(coluna.Titulo));
    html += QStringLiteral("</tr>\n");

    // One running sum for each visible column, at the same index as in `colunas`. Every numeric
    // column is summed here; which sums are shown is decided in the totals row.
    QList<qint64> inteiros(colunas.size(), 0);
    QList<double> reais(colunas.size(), 0.0);
    for (int l = 0; l < linhas; ++l) {
        html += QStringLiteral("<tr class=\"Registro\">\n");
        for (int c = 0; c < colunas.size(); ++c) {
            const TColunaSaida& coluna = colunas[c];
            const QVariant valor = m_grade.Valor(l, coluna);
            QString texto = m_grade.Texto(l, coluna);
            QString classe = Classe(coluna.Tipo);
            if (coluna.Tipo == EnTipoColunaSaida::Inteiro) {
                inteiros[c] += valor.toLongLong();
            } else if (coluna.Tipo == EnTipoColunaSaida::Real) {
                reais[c] += valor.toDouble();
                // Reals are formatted from the value instead of taking the grid's text. A null
                // stays a blank cell, although it adds 0 to the sum.
                texto = valor.isNull() ? QString() : MorUtils::FormatarValor(valor.toDouble());
            } else if (coluna.Tipo == EnTipoColunaSaida::Texto && ColunasTextoQuebra().contains(coluna.Titulo)) {
                classe = QStringLiteral("ValorTextoQuebra");
            }
            html += Celula(classe, Html::Escapar(texto));
        }
        html += QStringLiteral("</tr>\n");
    }

    // The row is built aside because only after the last column is it known whether any total
    // exists. Each column gets a cell, a blank one when it has no total, to keep the sums under
    // their columns: "Vagas" with rows of 30 and 25 shows 55.
    QString totais;
    bool algumTotal = false;
    for (int c = 0; c < colunas.size(); ++c) {
        const TColunaSaida& coluna = colunas[c];
        QString conteudo = QStringLiteral("&nbsp;");
        if (coluna.Tipo == EnTipoColunaSaida::Inteiro && ColunasInteirasTotalizadas().contains(coluna.Titulo)) {
            conteudo = QString::number(inteiros[c]);
            algumTotal = true;
        } else if (coluna.Tipo == EnTipoColunaSaida::Real && !ColunasReaisSemTotal().contains(coluna.Titulo)) {
            conteudo = MorUtils::FormatarValor(reais[c]);
            algumTotal = true;
        }
        totais += Celula(Classe(coluna.Tipo), conteudo);
    }
    if (algumTotal)
        html += QStringLiteral("<tr class=\"Totais\">\n") + totais + QStringLiteral("</tr>\n");
    html += QStringLiteral("</table>\n");

    // The clock is read once, so the date and the time of the footer belong to the same moment
    // even around midnight.
    const QDateTime agora = Agora();
    html += QStringLiteral("<div id=\"Rodape\">\n<h1>TOTAL DE REGISTROS: %1</h1>\n<h2>%2 - %3</h2>\n</div>\n")
                .arg(linhas)
                .arg(agora.toString(QStringLiteral("dd/MM/yyyy")), agora.toString(QStringLiteral("HH:mm")));
    html += QStringLiteral("</div>\n</div>\n<p/>\n</body>\n</html>\n");
    return html;
}
