/*
 * Builds the HTML pieces that the minutes layouts put together, and holds the rules on a final
 * result that decide which pieces a student gets. Celula and Linha wrap their content as it comes,
 * so plain text has to pass through E or Valor first, or it would be read as markup. The rules
 * rest on one another: a change of series counts as leaving, and AvisoComTracos asks that same
 * rule before it names the new series.
 */
#include "UntImpressaoAta.h"

#include "NxqHtml.h"
#include "NxqMorUtils.h"
#include "UntLGImpressaoAtas.h"

// ----- cells and rules --------------------------------------------------------

const QString KitAtas::kNbsp = QStringLiteral("&nbsp;");

QString KitAtas::E(const QString& texto)
{
    return Html::Escapar(texto);
}

QString KitAtas::Linha(const QString& celulas, const char* classe)
{
    return (classe ? QStringLiteral("<tr class=\"%1\">").arg(QLatin1String(classe)) : QStringLiteral("<tr>")) + celulas
           + QStringLiteral("</tr>");
}

QString KitAtas::CelulaDisciplina(const TDisciplinaAta* disciplina, int colunas, const QString& cargaHoraria)
{
    if (!disciplina)
        return Celula(kNbsp, QStringLiteral("Disciplina"), colunas);
    // The heading text closes the cell itself.
    return QStringLiteral("<td class=\"Disciplina\"%1>")
               .arg(colunas > 1 ? QStringLiteral(" colspan=\"%1\"").arg(colunas) : QString())
           + TLGImpressaoAtas::CelulaNomeDisciplina(disciplina->Nome(), cargaHoraria);
}

// The notice is escaped once it is whole, so the new series' name is covered too. With 3 dashes a
// transferred student gives "--- TRANSFERIDO EM: 03/03/2026 --- ", closing space included.
QString KitAtas::AvisoComTracos(const TAlunoAta& aluno, int tracos)
{
    QString aviso = aluno.DescricaoResultado();
    if (MudouDeSerie(aluno.ResultadoFinal()))
        aviso += QStringLiteral(" PARA ") + aluno.SerieAvanco();
    aviso += QStringLiteral(" EM: ") + aluno.DataSaida().Formatar();
    const QString traco = Tracos(tracos);
    return traco + QLatin1Char(' ') + E(aviso) + QLatin1Char(' ') + traco + QLatin1Char(' ');
}

QString KitAtas::Valor(const QString& texto)
{
    return texto.isEmpty() ? kNbsp : E(texto);
}

QString KitAtas::Celula(const QString& conteudo, const QString& classe, int colunas, int linhas)
{
    QString abertura = QStringLiteral("<td");
    if (!classe.isEmpty())
        abertura += QStringLiteral(" class=\"%1\"").arg(classe);
    if (colunas > 1)
        abertura += QStringLiteral(" colspan=\"%1\"").arg(colunas);
    if (linhas > 1)
        abertura += QStringLiteral(" rowspan=\"%1\"").arg(linhas);
    return abertura + QLatin1Char('>') + conteudo + QStringLiteral("</td>");
}

// Pads on the left and cuts nothing: 7 in 5 digits gives 00007, while 123456 stays whole.
QString KitAtas::Zeros(qint64 numero, int digitos)
{
    return QStringLiteral("%1").arg(numero, digitos, 10, QLatin1Char('0'));
}

QString KitAtas::Tracos(int quantidade)
{
    return QString(quantidade, QLatin1Char('-'));
}

bool KitAtas::Saiu(EnResultado::Valores r)
{
    using namespace EnResultado;
    return r == Transferido || r == Evadido || r == Desistente || MudouDeSerie(r);
}

bool KitAtas::MudouDeSerie(EnResultado::Valores r)
{
    using namespace EnResultado;
    return r == Avancado || r == Remanejado || r == Classificado || r == Reclassificado;
}

bool KitAtas::TracoSemNota(EnResultado::Valores r)
{
    return r == EnResultado::Promovido || r == EnResultado::Retido;
}

bool KitAtas::Reprovou(EnResultado::Valores r)
{
    return r == EnResultado::Reprovado || r == EnResultado::Retido;
}

// Evadido is the one leaving result kept out: the Marinco rows still print that student's absences
// and result.
bool KitAtas::ResultadoEmTracos(EnResultado::Valores r)
{
    return Saiu(r) && r != EnResultado::Evadido;
}

// A base of zero or less gives 0,0 instead of dividing by zero.
QString KitAtas::PercentualFaltas(qint64 faltas, qint64 base)
{
    // Tenths of a percent, truncated: 1 of 3 gives 333, printed 33,3.
    const qint64 decimos = base > 0 ? faltas * 1000 / base : 0;
    return MorUtils::FormatarNumero(1, double(decimos) / 10.0);
}
