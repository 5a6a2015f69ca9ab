/*
 * Builds the HTML of a two-page school record for five years, on top of the page frame, values and
 * grade cells that the base class supplies. The constructors hand the base a configuration, and
 * Limites() tells its validation how much the fixed tables drawn here can hold. MontarHtml()
 * gathers each page as a list of lines, the first around Grade() and the second around
 * DadosTransferencia(), then wraps both in the frame and joins them. Fragments travel as finished
 * HTML, so data is escaped where it enters, and a tag opened in one fragment may be closed by the
 * next.
 */
#include "ClsImpressaoHistoricoFundamentalTorrilha.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumCor.h"
#include "EnumSexo.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

namespace {
// Serves both as the width of the series grid and as the discipline limit given to the validation.
// The colspans in Grade() depend on it: 2 label columns + 13 + 4 closing columns = 19, which
// LinhaAno() fills as 1 + 11 + 6 + 1.
constexpr int kColunasTorrilha = 13;
// DiasOuCarga() and Percentual() compare the stored final result with this text exactly, so
// another spelling or case would print figures instead of a dash.
const QString kCursando = QStringLiteral("CURSANDO");

TLayoutHistorico::TConfiguracao ConfiguracaoTorrilha(const QString& css, bool disciplinasImpressao)
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = css;
    // Used when no list of periods could be obtained. The count and the names below have to agree,
    // because the transfer table asks for one name per period it counts.
    c.PeriodosPadrao = 3;
    c.NomesPeriodosPadrao = {QStringLiteral("1º TRIMESTRE"), QStringLiteral("2º TRIMESTRE"),
                             QStringLiteral("3º TRIMESTRE")};
    // When true, the base collects the names of the disciplines in the printed series; the column
    // heads and the grid cells both take their order from that list.
    c.UsaDisciplinasImpressao = disciplinasImpressao;
    // Stops the base from picking a text for missing grades out of the options; the grid and the
    // transfer table pass their own blank instead.
    c.TextoSemNota = false;
    return c;
}
}  // namespace

// Delegates to the protected constructor with this model's stylesheet and with the collecting of
// discipline names turned on; a derived model can choose both for itself.
TImpressaoHistoricoFundamentalTorrilha::TImpressaoHistoricoFundamentalTorrilha(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalTorrilha(impressao, std::move(opcoes), std::move(consultas),
                                             CaminhoCssHistoricoFundamentalTorrilha(), true)
{
}

TImpressaoHistoricoFundamentalTorrilha::TImpressaoHistoricoFundamentalTorrilha(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    const QString& css, bool disciplinasImpressao)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoTorrilha(css, disciplinasImpressao))
{
}

TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalTorrilha::Limites() const
{
    TLimites l;
    // True forbids a series of order zero rather than allowing it: ValidarParametros() throws when
    // it finds one.
    l.OrdemZero = true;
    // This tests the order of the last series, while the next limit counts them. A record holding
    // a single series of order 6 passes the count of 5 but fails here.
    l.OrdemMaxima = 5;
    l.Series = 5;
    l.Disciplinas = kColunasTorrilha;
    // Has to match the 10 columns MontarHtml() asks of DadosTransferencia(), which drops names
    // past its last column without notice.
    l.DisciplinasTransferencia = 10;
    return l;
}

QString TImpressaoHistoricoFundamentalTorrilha::Titulo5e6()
{
    return QStringLiteral("<div class=\"Titulo\">\n  <h1>HISTÓRICO ESCOLAR&nbsp;&nbsp;&nbsp;&nbsp; -&nbsp;&nbsp;&nbsp;&nbsp; "
                          "ENSINO FUNDAMENTAL</h1>\n</div>");
}

QString TImpressaoHistoricoFundamentalTorrilha::LinhaAto(const char* rotulo, const QString& ato, TData data)
{
    // All three values go into one arg() call, which substitutes in a single pass, so a percent
    // sign followed by a digit inside the act is not taken for a placeholder. Ou() escapes the
    // act; the label is inserted as it is.
    return Tr({Td(QStringLiteral("%1: <strong>%2&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</strong>Data: <strong>%3</strong>")
                      .arg(QString::fromUtf8(rotulo), Ou(ato, QStringLiteral("xxx")), Data(data, QStringLiteral("xxx"))),
                  QStringLiteral("ValorCampo"))});
}

// The label passed in must leave a strong tag open, since the text after the name closes it.
// Filiacao() brings its own tags and escaping, so passing it through E() would print the tags as
// text. The fragment ends with no tag open.
QString TImpressaoHistoricoFundamentalTorrilha::InicioFrase(const QString& rotuloNome) const
{
    const TAluno& a = Aluno();
    return rotuloNome + E(Historico().NomeAluno()) + QStringLiteral(" </strong>&nbsp;&nbsp;&nbsp; ")
           + QStringLiteral("Sexo: <strong>") + E(EnSexo::ToStr(a.Sexo())) + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; ")
           + QStringLiteral("Cor/Raça: <strong>") + E(EnCor::ToStr(a.Cor())) + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; ")
           + QStringLiteral("filho(a) de ") + Filiacao() + QStringLiteral("&nbsp;&nbsp;&nbsp; ");
}

// Starts by closing a strong tag, so whatever comes before it in the sentence must end inside one.
QString TImpressaoHistoricoFundamentalTorrilha::FimFrase()
{
    return QStringLiteral("</strong>, possui resultados escolares apurados conforme este documento nos "
                          "termos da Lei nº 9394 de 20 de dezembro de 1996.");
}

// The four colspans must add up to the width of the table that receives the row. Without a series
// the labels still print, which keeps an unused block the same shape as a filled one.
QString TImpressaoHistoricoFundamentalTorrilha::LinhaAno(const TSerieHistorico* s, int c1, int c2, int c3, int c4)
{
    const QString classe = QStringLiteral("ValorCampoAno");
    if (!s)
        return Tr({Td(QStringLiteral("<strong>Ano:</strong>"), classe, c1),
                   Td(QStringLiteral("<strong>Estabelecimento:</strong>"), classe, c2),
                   Td(QStringLiteral("<strong>Município:</strong>"), classe, c3),
                   Td(QStringLiteral("<strong>UF:</strong>"), classe, c4)});
    return Tr({Td(QStringLiteral("<strong>Ano: </strong>") + E(s->Ano()), classe, c1),
               Td(QStringLiteral("<strong>Estabelecimento: </strong>") + E(s->NomeEscola()), classe, c2),
               Td(QStringLiteral("<strong>Município: </strong>") + E(s->CidadeEscola()), classe, c3),
               Td(QStringLiteral("<strong>UF: </strong>") + E(s->EstadoEscola()), classe, c4)});
}

// Returns exactly the number of heads asked for: with 9 names and 13 columns, the last 4 are
// blank. The names keep the order of DisciplinasImpressao(), the same list handed to the cells
// below, so heads and values stay aligned.
QStringList TImpressaoHistoricoFundamentalTorrilha::CabecasDisciplinas(int colunas) const
{
    QStringList cabecas;
    for (int i = 0; i < colunas; ++i)
        cabecas << Td(QStringLiteral("<span class=\"NomeDisciplina\">%1</span>")
                          .arg(i < DisciplinasImpressao().size() ? E(DisciplinasImpressao().at(i)) : kEspaco),
                      QStringLiteral("tdDisciplina"));
    return cabecas;
}

// The tests run from the most to the least general: no series leaves a blank, hidden grades and a
// year in progress come next, and only then is the stored value read. Percentual() follows the
// same order, so the columns of a block agree.
QString TImpressaoHistoricoFundamentalTorrilha::DiasOuCarga(const TSerieHistorico* s, bool dias) const
{
    if (!s)
        return kEspaco;
    // Reached in a transfer for the series being left, whose results belong to the transfer table,
    // and for every series when the transfer has none. Whether Serie() exists decides between a
    // dash and a blank.
    if (!NotasVisiveis(s))
        return Serie() ? QStringLiteral("-") : kEspaco;
    // Still needed after the test above, because outside a transfer grades are visible for every
    // series, including one in progress.
    if (s->ResultadoFinal() == kCursando)
        return QStringLiteral("-");
    return Ou(dias ? s->DiasLetivos() : s->TotalCargaHoraria(), QStringLiteral("-"));
}

// The value arrives already cut to one decimal, so formatting it with one decimal does not round
// it up. Shared by the grid and the partial result line, which therefore show the same figure for
// the same series.
QString TImpressaoHistoricoFundamentalTorrilha::TextoPercentual(const TSerieHistorico& serie)
{
    return MorUtils::FormatarNumero(1, PercentualFaltasCortado(serie));
}

QString TImpressaoHistoricoFundamentalTorrilha::Percentual(const TSerieHistorico* s) const
{
    if (!s)
        return kEspaco;
    if (!NotasVisiveis(s))
        return Serie() ? QStringLiteral("-") : kEspaco;
    if (s->ResultadoFinal() == kCursando)
        return QStringLiteral("-");
    // Unlike DiasOuCarga(), a finished year with no usable days or workload does not become a dash
    // here: the calculation returns 0 and that number is printed.
    return TextoPercentual(*s);
}

// Expects the limits to have been checked beforehand, since the tables below have fixed sizes and
// leave out what does not fit.
QString TImpressaoHistoricoFundamentalTorrilha::MontarHtml()
{
    const TEscola& e = Escola();
    QStringList p1;
    p1 << ImpressaoUtils::Timbre() << QStringLiteral("<br>") << QStringLiteral("<br>")
       << QStringLiteral("<table class=\"DadosEscola\">")
       << LinhaAto("Ato de Criação", e.AtoCriacaoEscola(), e.DataCriacaoEscola())
       << LinhaAto("Ato de Aprovação", e.AtoAprovacaoEscola(), e.DataAprovacaoEscola()) << QStringLiteral("</table>")
       << QStringLiteral("<br>") << QStringLiteral("<br>") << Titulo5e6() << QStringLiteral("<br>")
       << QStringLiteral("<br>");
    const TAluno& a = Aluno();
    // The sentence is a chain of fragments that open and close strong tags across one another. The
    // one opened before the census code is closed by FimFrase(), so a new item must keep that
    // pairing. A code of zero or less prints as a blank.
    const QString frase =
        InicioFrase(QStringLiteral("Nome: <strong>")) + QStringLiteral("natural de <strong>") + E(a.Naturalidade())
        + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; ") + QStringLiteral("UF: <strong>") + E(a.UFNaturalidade())
        + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; nascido na data de: <strong> ") + Data(a.DataNascimento())
        + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; Identificação Única/Censo Escolar: <strong>")
        + (a.CodigoAlunoInep() > 0 ? QString::number(a.CodigoAlunoInep()) : kEspaco) + FimFrase();
    p1 << QStringLiteral("<table class=\"DadosAluno\">") << Tr({Td(frase, QStringLiteral("ValorCampoAluno"))})
       << QStringLiteral("</table>") << QStringLiteral("<br>") << Grade() << QStringLiteral("<br>")
       << QStringLiteral("<br>");
    // This table is fixed text, independent of the student and of the calendar. Changing the pass
    // mark or the points per term elsewhere does not change what is printed here.
    p1 << QStringLiteral("<table class=\"DadosCriterio\">")
       << Tr({Td(QStringLiteral("Critério de Promoção"), QStringLiteral("CampoCriterio")),
              Td(QStringLiteral("Processo de Avaliação"), QStringLiteral("CampoAvaliacao"))})
       << Tr({Td(QStringLiteral("Será considerado promovido o aluno que obtiver:"
                                "<br>a) Frequência igual ou superior a 75% das aulas e média final igual ou superior a "
                                "60,0(Sessenta);"
                                "<br>b) Frequência inferior a 75% e média final superior a 80,0 (oitenta);"
                                "<br>c) Frequência igual ou superior a 75% e nota final 60,0(Sessenta) após estudos de "
                                "recuperação."
                                "<br>Nos 1º e 2º anos, para efeito de promoção, é apurado, somente, o percentual mínimo "
                                "de 75% de frequência."),
                 QStringLiteral("CampoValorCriterio")),
              Td(QStringLiteral("1º Trimestre – 30 pontos<br>2º Trimestre – 30 pontos<br>3º Trimestre – 40 pontos"),
                 QStringLiteral("CampoValorAvaliacao"))})
       << Tr({Td(QStringLiteral("Observações"), QStringLiteral("CampoObservacoes"), 2)})
       << Tr({Td(QStringLiteral("Na disciplina de Projeto de Leitura e Escrita, não é atribuído notas como forma de "
                                "avaliação.<br>Legendas: <strong>C = Cursado &nbsp;</strong>"),
                 QStringLiteral("CampoValorObservacoes"), 2)})
       << QStringLiteral("</table>");

    QStringList p2;
    // The outer table has three columns: the transfer table spans them all, and below it the
    // observations and the resolutions stand on either side of a separating cell. The nested
    // tables are built whole inside their cells, so each must close itself before the cell does.
    p2 << QStringLiteral("<br>") << QStringLiteral("<div class=\"TituloTransferencia\">")
       << QStringLiteral("  <h1>Ficha de Transferência</h1>") << QStringLiteral("</div>") << QStringLiteral("<br>")
       << QStringLiteral("<table class=\"TabelaTransferencias\">") << QStringLiteral("<tr>")
       << QStringLiteral("<td colspan=\"3\">")
       << DadosTransferencia(10, QStringLiteral("CampoDadosTransferencia"), QStringLiteral("tdDisciplina"), LinhaParcial())
       << QStringLiteral("</td>") << QStringLiteral("</tr>")
       << Tr({Td(kEspaco, QStringLiteral("LinhaSeparacao"))})
       << Tr({Td(TextoObservacoes(), QStringLiteral("CampoObservacoes")), Td(kEspaco, QStringLiteral("ColunaSeparacao")),
              Td(QStringLiteral("<table>") + Tr({Td(QStringLiteral("Resoluções"), QStringLiteral("LabelResolucoes"))})
                     + Tr({Td(QStringLiteral(
                                  "&nbsp;&nbsp;&nbsp;No ensino fundamental de 09 Anos não há retenção nos dois primeiros "
                                  "anos escolares, com base no Art. 10 da Resolução CEE/ES Nº 1790/2008;<br>&nbsp;&nbsp;"
                                  "&nbsp;De acordo com a Lei Municipal Nº. 2.049/2018, de 19/12/2018 as Unidades "
                                  "Municipais de Ensino, passam a denominar-se Escolas Municipais de Ensino.<br>&nbsp;"
                                  "&nbsp;&nbsp;Conforme previsto no parágrafo 6º, artigo 15 da Resolução CNE 07/2010 e "
                                  "Resolução do CEE/ES nº 1900/2009, a disciplina de Ensino Religioso é de oferta "
                                  "obrigatória pela Unidade Escolar e de matrícula facultativa ao aluno e não prevê "
                                  "registro de avaliação final."),
                              QStringLiteral("CampoResolucoes"))})
                     + QStringLiteral("</table>"))})
       << QStringLiteral("</table>") << QStringLiteral("  <br><br>") << QStringLiteral("<table class=\"TabelaAssinaturas\">")
       << Tr({Td(LocalData() + QStringLiteral("."), QStringLiteral("CampoLocalData"), 3)})
       << Tr({Td(Assinaturas().join(QLatin1Char('\n')), QString(), 3)}) << QStringLiteral("</table>");

    // Both pages are portrait and sit inside one common div. The frame's opening and closing lines
    // are added last, around content that is already complete, and the newline join only separates
    // lines of markup.
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(p1, false) << Pagina(p2, false)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

// Returns a complete table as separate lines. MontarHtml() joins them because a cell takes a
// single string. The row of three empty cells stands above the titles and matches their three
// columns.
QStringList TImpressaoHistoricoFundamentalTorrilha::Assinaturas()
{
    return {QStringLiteral("<table class=\"TabelaAssinaturas\">"), Tr(Vazias(3)),
            Tr({Td(QStringLiteral("Secretário(a)"), QStringLiteral("CampoValorAssinatura")),
                Td(kEspaco, QStringLiteral("CampoEspaco")),
                Td(QStringLiteral("Diretor(a)"), QStringLiteral("CampoValorAssinatura"))}),
            QStringLiteral("</table>")};
}

// Draws five blocks whatever the record holds, each made of three value rows and one row for the
// year and school. A series without a match still gets its empty block, so the height of the table
// does not depend on the data.
QStringList TImpressaoHistoricoFundamentalTorrilha::Grade() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr(QStringList{Td(QStringLiteral("Ciclo / Série"), QStringLiteral("Ciclo"), 2)} + CabecasDisciplinas(kColunasTorrilha)
                     + QStringList{Td(QStringLiteral("<span class=\"DiasLetivos\">Dias Letivos</span>"),
                                      QStringLiteral("tdDisciplina")),
                                   Td(QStringLiteral("<span class=\"TotalHoras\">C/H Horas</span>"),
                                      QStringLiteral("tdDisciplina")),
                                   Td(QStringLiteral("<span class=\"PercentualFaltas\">% Faltas</span>"),
                                      QStringLiteral("tdDisciplina")),
                                   Td(QStringLiteral("Resultado Final"), QStringLiteral("ResultadoFinal"))},
                 QStringLiteral("CabecalhoSeries"));
    // Shifts the blocks when the first series is not shown: they then look for orders 2 to 6
    // instead of 1 to 5. As the limit accepts a last order of 5 at most, the fifth block is blank
    // in that case.
    const int deslocamento = Historico().ExibirPrimeiraSerie() ? 0 : 1;
    for (int i = 1; i <= 5; ++i) {
        const TSerieHistorico* s = SeriePorOrdem(i + deslocamento);
        // The series name and the four closing cells span the three value rows, so the next two
        // rows must hold just a label and the 13 discipline cells; an extra cell there would push
        // the columns out of line.
        linhas << Tr(QStringList{Td(s ? E(s->NomeSerie()) : kEspaco, QStringLiteral("ValorCampoSerie"), 0, 3),
                                 Td(QStringLiteral("NOTA"))}
                     + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasTorrilha, EnValorDisciplina::Nota, kEspaco, kEspaco)
                     + QStringList{Td(DiasOuCarga(s, true), QString(), 0, 3), Td(DiasOuCarga(s, false), QString(), 0, 3),
                                   Td(Percentual(s), QString(), 0, 3),
                                   Td(TextoResultado(s), QStringLiteral("ValorCampoResultado"), 0, 3)});
        linhas << Tr(QStringList{Td(QStringLiteral("AULAS"))}
                     + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasTorrilha, EnValorDisciplina::CargaHoraria, kEspaco,
                                          kEspaco));
        linhas << Tr(QStringList{Td(QStringLiteral("FALTAS"))}
                     + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasTorrilha, EnValorDisciplina::Falta, kEspaco, kEspaco));
        // Starts after the rowspans have ended, so it has to cover the full 19 columns by itself.
        linhas << LinhaAno(s, 1, 11, 6, 1);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// Lays out three rows per period, with notes, classes and absences in that order. Without a
// transfer series the same table is drawn empty, with its own class for the heads. The last line
// is taken as finished HTML and is not escaped.
QStringList TImpressaoHistoricoFundamentalTorrilha::DadosTransferencia(int colunas, const QString& classe,
                                                                       const QString& classeCabecaVazia,
                                                                       const QString& linhaParcial) const
{
    const TSerieHistorico* st = SerieTransferencia();
    const QStringList& nomes = DisciplinasTransferencia();
    QStringList linhas{QStringLiteral("<table class=\"%1\">").arg(classe)};
    // Spans the two label columns, the period name and the row label, that stand before the
    // disciplines.
    QStringList cabeca{Td(QStringLiteral("<strong>RESULTADO<br>PARCIAL</strong>"), QStringLiteral("LabelResultadoParcial"), 2)};
    for (int i = 0; i < colunas; ++i)
        cabeca << (st ? Td(QStringLiteral("<span class=\"NomeDisciplinas\">%1</span>")
                               .arg(i < nomes.size() ? E(nomes.at(i)) : kEspaco),
                           QStringLiteral("tdDisciplinas"))
                      : Td(QStringLiteral("<span class=\"NomeDisciplinas\">&nbsp;</span>"), classeCabecaVazia));
    linhas << Tr(cabeca);
    // The position in this array is the row number tested below: 0 takes the grade, 1 the workload
    // and 2 the absences. Reordering the labels alone would put them beside the wrong values.
    const char* rotulos[] = {"Notas", "Aulas", "Faltas"};
    // Periods count from 1 for DisciplinaPeriodo() but from 0 for NomePeriodo(), hence the a - 1.
    // Three periods give 9 rows.
    for (int a = 1; a <= QuantidadePeriodos(); ++a) {
        for (int r = 0; r < 3; ++r) {
            QStringList celulas;
            if (r == 0)
                celulas << Td(NomePeriodo(a - 1), QStringLiteral("NomeTrimestres"), 0, 3);
            celulas << Td(QLatin1String(rotulos[r]), QStringLiteral("NotasLabel"));
            for (int i = 0; i < colunas; ++i) {
                // Null when there is no transfer series, when the column is past the last name, or
                // when the lookup finds nothing for that period; the three cases print the same
                // blank cell.
                const TDisciplinaHistorico* d = st && i < nomes.size() ? DisciplinaPeriodo(nomes.at(i), a) : nullptr;
                if (!d)
                    celulas << Td(kEspaco);
                else if (r == 0)
                    celulas << CelulaNotaPeriodo(d, kEspaco);
                else
                    celulas << Td(Ou(r == 1 ? d->CargaHoraria() : d->Falta(), kEspaco));
            }
            linhas << Tr(celulas);
        }
    }
    // The 2 added are the label columns: 10 disciplines give a colspan of 12.
    linhas << Tr({Td(linhaParcial, QStringLiteral("CampoDataResultadoParcial"), colunas + 2)})
           << QStringLiteral("</table>");
    return linhas;
}

QString TImpressaoHistoricoFundamentalTorrilha::LinhaParcial() const
{
    const TSerieHistorico* st = SerieTransferencia();
    // The percent sign after the second value is printed as it is, because no digit follows it.
    // Without a date or a transfer series, underscores stand in their place.
    return QStringLiteral("Resultado parcial para fins de transferência até: <strong>%1</strong>, com <strong>%2</strong>% "
                          "de faltas.")
        .arg(DataTransferencia(QStringLiteral("__________")), st ? TextoPercentual(*st) : QStringLiteral("____"));
}
