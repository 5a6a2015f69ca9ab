/*
 * Builds a two-page school record for primary education as HTML: the first page holds the school,
 * the student and the grid of series, the second the transfer table, the evaluation criteria, the
 * observations and the signatures. The grid opens with a yearly summary set beside the vertical
 * discipline names, then gives each series a block of rows closed by its school. Its tables depend
 * on matching column and row spans, so a change to the number of columns has to be carried through
 * all the rows. The transfer page turns the transferred series' totals into days or hours and an
 * absence rate, then lists the periods. Column widths, period names and the guide's settings are
 * parameters of the helper methods.
 */
#include "ClsImpressaoHistoricoFundamentalCafelda.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

#include <cmath>

namespace {
// Number of discipline columns in the grid. With four summary columns before them and the final
// result after, the table is 30 columns wide, and the literal spans in Grade() and LinhaEscola()
// add up to that figure.
constexpr int kColunasCafelda = 25;

// An empty list of names falls back to three terms. The period count is taken from the list
// itself, so names and count cannot disagree: four names passed in give four periods.
TLayoutHistorico::TConfiguracao ConfiguracaoCafelda(const QString& css, const QStringList& periodos)
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = css;
    c.NomesPeriodosPadrao = !periodos.isEmpty() ? periodos
                                                : QStringList{QStringLiteral("1º TRIMESTRE"), QStringLiteral("2º TRIMESTRE"),
                                                              QStringLiteral("3º TRIMESTRE")};
    c.PeriodosPadrao = int(c.NomesPeriodosPadrao.size());
    return c;
}
}  // namespace

// Delegates to the constructor below with this layout's own stylesheet and leaves the period names
// at their default.
TImpressaoHistoricoFundamentalCafelda::TImpressaoHistoricoFundamentalCafelda(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalCafelda(impressao, std::move(opcoes), std::move(consultas),
                                            CaminhoCssHistoricoFundamentalCafelda())
{
}

// The stylesheet and the period names are the two things a caller can vary; both go to the base
// only through the configuration and are not kept here.
TImpressaoHistoricoFundamentalCafelda::TImpressaoHistoricoFundamentalCafelda(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    const QString& css, const QStringList& periodos)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoCafelda(css, periodos))
{
}

TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalCafelda::Limites() const
{
    // The grid takes as many disciplines as it has columns, while the transfer table has its own,
    // lower limit of 17.
    TLimites l;
    l.Disciplinas = kColunasCafelda;
    l.DisciplinasTransferencia = 17;
    return l;
}

QString TImpressaoHistoricoFundamentalCafelda::MontarHtml()
{
    QStringList pagina1;
    pagina1 << ImpressaoUtils::Timbre() << TituloCurso() << TabelaEscola() << SeparacaoCabecalho() << TabelaAluno()
            << QStringLiteral("<br>") << Grade();
    QStringList pagina2;
    // The outer table has three columns: transfer, gap and criteria. CelulaCriterios() brings its
    // own cell tags, unlike the transfer table, which is wrapped here, and the observations span
    // all three columns below.
    pagina2 << QStringLiteral("<table class=\"TabelaGuiaTransferencia\">") << QStringLiteral("<tr>")
            << QStringLiteral("<td class=\"tdTransferencia\">")
            << TabelaTransferencia(TGuia(), LinhaParcial(), QStringLiteral("Aulas<br>Dadas")) << QStringLiteral("</td>")
            << QStringLiteral("<td class=\"SeparacaoColuna\"></td>") << CelulaCriterios() << QStringLiteral("</tr>")
            << Tr({QStringLiteral("<td class=\"CampoObservacoes\" colspan=\"3\"><br><strong>Observações:</strong><br>")
                   + TextoObservacoes() + QStringLiteral("</td>")})
            << QStringLiteral("</table>") << QStringLiteral("  <br>") << QStringLiteral("  <br>") << TabelaAssinaturasEscola();
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(pagina1, true) << Pagina(pagina2, true)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoFundamentalCafelda::TituloCurso() const
{
    return {QStringLiteral("<div class=\"Titulo\">"),
            QStringLiteral("  <h1>HISTÓRICO ESCOLAR - %1</h1>").arg(E(Historico().NomeCurso())),
            QStringLiteral("</div>")};
}

QStringList TImpressaoHistoricoFundamentalCafelda::TabelaEscola() const
{
    // Every row fills eight columns: the first two widen the value after the first label to three,
    // and the last widens the e-mail instead.
    const TEscola& e = Escola();
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Escola: "), QStringLiteral("LabelEscola")),
                Td(E(e.Nome()), QStringLiteral("ValorCampoEscola"), 3),
                Td(QStringLiteral("Ato Criação: "), QStringLiteral("LabelAto")),
                Td(E(e.AtoCriacaoEscola()), QStringLiteral("ValorCampoAto")),
                Td(QStringLiteral("Data Publicação: "), QStringLiteral("LabelData")),
                Td(Data(e.DataCriacaoEscola()), QStringLiteral("ValorCampoData"))}),
            Tr({Td(QStringLiteral("Endereço: "), QStringLiteral("LabelEndereco")),
                Td(E(e.EnderecoCompleto()), QStringLiteral("ValorCampoEndereco"), 3),
                Td(QStringLiteral("Ato Aprovação: "), QStringLiteral("LabelAto")),
                Td(E(e.AtoAprovacaoEscola()), QStringLiteral("ValorCampoAto")),
                Td(QStringLiteral("Data Publicação: "), QStringLiteral("LabelData")),
                Td(Data(e.DataAprovacaoEscola()), QStringLiteral("ValorCampoData"))}),
            Tr({Td(QStringLiteral("Cep: "), QStringLiteral("LabelCep")), Td(E(e.Cep()), QStringLiteral("ValorCampoCep")),
                Td(QStringLiteral("Telefone: "), QStringLiteral("LabelTelefone")),
                Td(E(e.Telefone()), QStringLiteral("ValorCampoTelefone")),
                Td(QStringLiteral("E-mail: "), QStringLiteral("LabelEmail")),
                Td(E(e.Email().toLower()), QStringLiteral("ValorCampoEmail"), 3)}),
            QStringLiteral("</table>")};
}

QStringList TImpressaoHistoricoFundamentalCafelda::TabelaAluno() const
{
    // Six columns, with the name spread over five of them. A NIS of zero or less is treated as not
    // given and prints blank rather than as a number.
    const TAluno& a = Aluno();
    return {QStringLiteral("<table class=\"DadosAluno\">"),
            Tr({Td(QStringLiteral("Aluno: "), QStringLiteral("LabelAluno")),
                Td(E(Historico().NomeAluno()), QStringLiteral("ValorCampoAluno"), 5)}),
            Tr({Td(QStringLiteral("Data Nasc.: "), QStringLiteral("LabelDataNasc")),
                Td(Data(a.DataNascimento()), QStringLiteral("ValorCampoDataNasc")),
                Td(QStringLiteral("Pai: "), QStringLiteral("LabelPai")), Td(E(a.NomePai()), QStringLiteral("ValorCampoPai")),
                Td(QStringLiteral("Bolsa família: "), QStringLiteral("LabelBolsaFamilia")),
                Td(E(a.NumeroBolsaFamilia()), QStringLiteral("ValorCampoBolsaFamilia"))}),
            Tr({Td(QStringLiteral("Naturalidade: "), QStringLiteral("LabelNaturalidade")),
                Td(E(a.Naturalidade() + QStringLiteral(" - ") + a.UFNaturalidade()), QStringLiteral("ValorCampoNaturalidade")),
                Td(QStringLiteral("Mãe: "), QStringLiteral("LabelMae")), Td(E(a.NomeMae()), QStringLiteral("ValorCampoMae")),
                Td(QStringLiteral("NIS: "), QStringLiteral("LabelNis")),
                Td(a.NIS() > 0 ? QString::number(a.NIS()) : QString(), QStringLiteral("ValorCampoNis"))}),
            QStringLiteral("</table>")};
}

QStringList TImpressaoHistoricoFundamentalCafelda::CelulasResumo(int ordem, bool borda) const
{
    // Always returns four cells, blank ones when no series has this order, because the rows of the
    // summary sit beside cells that span them and must keep the same width.
    const TSerieHistorico* s = SeriePorOrdem(ordem);
    if (!s)
        return Vazias(4, QStringLiteral("CampoResumo"));
    const QString fim = borda ? QStringLiteral(" BordaFinal") : QString();
    // A series that passes this test shows dashes for days, lessons and absences whatever its
    // stored figures are. Other series show a dash only where a value is empty.
    const bool propria = SeriePropria(s);
    QStringList celulas{Td(E(s->NomeSerie()), QStringLiteral("NomeSerieResumo") + fim)};
    for (const QString& valor : {s->DiasLetivos(), s->TotalCargaHoraria(), s->TotalFalta()})
        celulas << Td(propria ? QStringLiteral("-") : Ou(valor, QStringLiteral("-")), QStringLiteral("CampoResumo") + fim);
    return celulas;
}

QString TImpressaoHistoricoFundamentalCafelda::LinhaEscola(const TSerieHistorico* serie, int colunasMunicipio) const
{
    // Together with the series name, which spans two columns from the row above, the label (2),
    // the school (19) and the municipality must fill the table: with 7 for the last, 2 + 2 + 19 +
    // 7 = 30. Without a series the labels stay and the values are left out.
    const QString rotulo = Td(QStringLiteral("Escola: &nbsp;&nbsp;"), QStringLiteral("LabelEscola"), 2);
    if (!serie)
        return Tr({rotulo, Td(kEspaco, QStringLiteral("ValorCampoEscola"), 19),
                   Td(QStringLiteral("Município:"), QStringLiteral("LabelMunicipio"), colunasMunicipio)});
    return Tr({rotulo, Td(E(serie->NomeEscola()), QStringLiteral("ValorCampoEscola"), 19),
               Td(QStringLiteral("Município: <font class=\"ValorCampoMunicipio\">%1</font>")
                      .arg(E(serie->CidadeEscola() + QStringLiteral(" - ") + serie->EstadoEscola())),
                  QStringLiteral("LabelMunicipio"), colunasMunicipio)});
}

QStringList TImpressaoHistoricoFundamentalCafelda::Grade() const
{
    const TGeometria g = Geometria();
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr({Td(QStringLiteral("Série"), QStringLiteral("LabelSerieResumo")),
                  Td(QStringLiteral("Dias<br>Letivos"), QStringLiteral("LabelSerieResumo")),
                  Td(QStringLiteral("Aulas<br>Dadas"), QStringLiteral("LabelSerieResumo")),
                  Td(QStringLiteral("Faltas"), QStringLiteral("LabelSerieResumo")),
                  Td(QStringLiteral("Áreas de Conhecimento / Componente Curricular"), QStringLiteral("Areas"), 26)},
                 QStringLiteral("CabecalhoSeries"));
    // The first summary row also carries the discipline names and the final result heading. These
    // span all the summary rows, so the later rows add only their four cells.
    QStringList cabecas = CelulasResumo(g.Ordem(0), false);
    // Columns past the last discipline are still written, with a blank, to keep the grid at its
    // fixed width.
    for (int i = 0; i < kColunasCafelda; ++i)
        cabecas << Td(QStringLiteral("<span class=\"NomeDisciplina\">%1</span>")
                          .arg(i < DisciplinasImpressao().size() ? E(DisciplinasImpressao().at(i)) : kEspaco),
                      QStringLiteral("tdDisciplina"), 0, g.Linhas);
    cabecas << Td(QStringLiteral("<span class=\"ResultadoFinal\">RESULTADO FINAL</span>"),
                  QStringLiteral("tdResultadoFinal"), 0, g.Linhas);
    linhas << Tr(cabecas, QStringLiteral("CabecalhoSeries"));
    // The closing border goes on the last summary row, and only when there are at least three
    // rows: with three, row index 2 gets it; with two, no row does.
    for (int k = 1; k < g.Linhas; ++k)
        linhas << Tr(CelulasResumo(g.Ordem(k), k == g.Linhas - 1 && g.Linhas - 1 >= 2), QStringLiteral("CabecalhoSeries"));

    for (int k = 0; k < g.Linhas; ++k) {
        const int ordem = g.Ordem(k);
        const TSerieHistorico* s = SeriePorOrdem(ordem);
        // Orders above the geometry's threshold also show lessons and absences. Their name cell
        // then spans four rows (grade, lessons, absences, school) instead of two, and the result
        // spans the first three, leaving the school row to run under it.
        const bool detalhe = ordem > g.OrdemDetalhe;
        const QString nome = s ? E(s->NomeSerie()) + QStringLiteral("<br>") + E(s->Ano()) : kEspaco;
        linhas << Tr(QStringList{Td(nome, QStringLiteral("NomeSerie"), 2, detalhe ? 4 : 2),
                                 Td(QStringLiteral("Nota"), QStringLiteral("LabelNota"), 2)}
                     + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasCafelda, EnValorDisciplina::Nota, TextoSemNota(),
                                          TextoSemNota())
                     + QStringList{Td(TextoResultado(s), QStringLiteral("Negrito"), 0, detalhe ? 3 : 0)});
        // These two rows must come straight after the grade row, as the name and result cells
        // above already reserve space for them.
        if (detalhe)
            linhas << LinhasDetalhe(s, kColunasCafelda, 2);
        // The municipality's 7 columns include the final result column, since the result cell ends
        // above this row.
        linhas << LinhaEscola(s, 7);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalCafelda::LinhasDetalhe(const TSerieHistorico* s, int colunas,
                                                                 int larguraRotulo) const
{
    // Neither row writes a series name or a result, because the cells spanning from the grade row
    // cover those places. The label width is a parameter, so the rows can fit a grid with other
    // leading columns.
    return {Tr(QStringList{Td(QStringLiteral("Aulas Dadas"), QStringLiteral("LabelAulasDadas"), larguraRotulo)}
               + CelulasDisciplinas(s, DisciplinasImpressao(), colunas, EnValorDisciplina::CargaHoraria, TextoSemNota(),
                                    TextoSemNota())),
            Tr(QStringList{Td(QStringLiteral("Faltas"), QStringLiteral("LabelFaltas"), larguraRotulo)}
               + CelulasDisciplinas(s, DisciplinasImpressao(), colunas, EnValorDisciplina::Falta, TextoSemNota(),
                                    TextoSemNota()))};
}

int TImpressaoHistoricoFundamentalCafelda::TotalTransferencia(bool inicial) const
{
    // Zero stands for no transferred series, and LinhaParcial() relies on it to avoid both the
    // null pointer and a division by zero.
    const TSerieHistorico* st = SerieTransferencia();
    if (!st)
        return 0;
    const int total = inicial ? InteiroInicial(st->TotalCargaHoraria()) : Inteiro(st->TotalCargaHoraria());
    // For module "I" the lesson total is turned into whole days by the lessons per day, dropping
    // the fraction: 410 lessons at 4 a day give 102. The test for a positive divisor comes first;
    // otherwise the total is returned unconverted.
    if (st->Modulo() == QLatin1String("I") && Serie() && Serie()->AulasDia() > 0)
        return int(std::trunc(total / Serie()->AulasDia()));
    return total;
}

QString TImpressaoHistoricoFundamentalCafelda::TextoParcial(const QString& rotulo, const QString& total,
                                                            const QString& percentual) const
{
    // The four values are filled in by one call, in a single pass, so a percent sign inside a
    // value is not taken for another placeholder. Splitting this into chained calls would lose
    // that.
    return QStringLiteral("Para fins de transferência resultados parciais apurados até: <strong>%1</strong>"
                          "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;%2 <strong>%3</strong>"
                          "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;% de Faltas: <strong>%4</strong>")
        .arg(DataTransferencia(kEspaco), rotulo, total, percentual);
}

QString TImpressaoHistoricoFundamentalCafelda::LinhaParcial() const
{
    const TSerieHistorico* st = SerieTransferencia();
    const int total = TotalTransferencia();
    // A positive total implies that the series exists, so it is read without a null test here. The
    // factor 100.0 keeps the division from being cut to an integer: 5 absences in 200 give 2.5,
    // then formatted with two decimals. Without a total the rate stays blank.
    const QString percentual =
        total > 0 ? MorUtils::FormatarNumero(2, Inteiro(st->TotalFalta()) * 100.0 / total) + QStringLiteral("%") : kEspaco;
    // With no transferred series the line still prints, worded in days and with blank values.
    const bool porDias = !st || st->Modulo() == QLatin1String("I");
    return TextoParcial(porDias ? QStringLiteral("Total de Dias Letivos:") : QStringLiteral("Total de Horas:"),
                        total > 0 ? QString::number(total) : kEspaco, percentual);
}

QStringList TImpressaoHistoricoFundamentalCafelda::TabelaTransferencia(const TGuia& guia, const QString& linhaParcial,
                                                                       const QString& segundoRotulo) const
{
    const int periodos = QuantidadePeriodos();
    // One column for the discipline name and three per period: three terms make a width of 10,
    // which the partial-results line and the separator both span.
    const int largura = 3 * periodos + 1;
    QStringList linhas{QStringLiteral("<table class=\"TabelaTransferencias\">")};
    linhas << Tr({Td(linhaParcial, QStringLiteral("CampoDataResultadoParcial"), largura)})
           << Tr({Td(QString(), QStringLiteral("SeparacaoLinha"), largura)});
    // The second heading is passed in by the caller, so the same table can name its middle column
    // differently; the grade and absence headings are fixed.
    linhas << CabecasGuia(guia.Cabecalho, QStringLiteral("Negrito"), guia.ClassePeriodo,
                          {QStringLiteral("Notas"), segundoRotulo, QStringLiteral("Faltas")});
    // The flag below is true only if this pointer is set, so the callback can use it without
    // testing it again.
    const TSerieHistorico* st = SerieTransferencia();
    // A module "I" series totals its periods in the last row when the names leave it free.
    const bool total = st && guia.LinhaTotal && Serie() && Serie()->Modulo() == TiposEnumerados::ModuloI;
    // The callback gives text for the last row alone, index 16 when the guide has 17 disciplines,
    // and an empty string for the others. It captures local variables by reference, so it must not
    // outlive this method.
    linhas << LinhasGuia(guia.Disciplinas, [&](int i) {
        if (!total || i != guia.Disciplinas - 1)
            return QString();
        const TListaDisciplinasHistorico* lista = st->ListaDisciplinasHistorico();
        QStringList celulas{Td(QStringLiteral("<strong>TOTAL DE DIAS LETIVOS E FALTAS</strong>"),
                               QStringLiteral("NomeDisciplinas"))};
        // Periods are numbered from 1, matching the list's own per-period queries.
        for (int p = 1; p <= periodos; ++p) {
            // A period with no entries still takes its three blank cells, otherwise the totals of
            // later periods would slide left under the wrong heading.
            if (!lista->PossuiLancamentoPeriodo(p)) {
                celulas << Vazias(3);
                continue;
            }
            // Grades are not added up, so their column gets a dash; only lessons and absences are
            // totalled.
            celulas << Td(QStringLiteral("<strong>-</strong>"))
                    << Td(QStringLiteral("<strong>%1</strong>").arg(lista->TotalCargaHorariaPeriodo(p)))
                    << Td(QStringLiteral("<strong>%1</strong>").arg(lista->TotalFaltasPeriodo(p)));
        }
        return Tr(celulas);
    });
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalCafelda::CelulaCriterios() const
{
    // Returns the whole cell, tags included, ready to stand in a table row. The empty second row
    // only separates the heading from the text.
    return {QStringLiteral("<td class=\"tdCriteriosAvaliacao\">"), QStringLiteral("<table>"),
            Tr({Td(QStringLiteral("Critérios de Avaliação"), QStringLiteral("LabelCriteriosAvaliacao"))}),
            Tr({Td(QString(), QStringLiteral("LabelCriteriosAvaliacao"))}),
            Tr({Td(TextoCriterios(), QStringLiteral("CampoCriteriosAvaliacao"))}), QStringLiteral("</table>"),
            QStringLiteral("</td>")};
}
