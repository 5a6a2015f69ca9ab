/*
 * Builds the HTML of a two-page school record for the first five years. The constructor loads the
 * knowledge areas once and keeps the discipline names and count drawn from them, and the const
 * table builders read these later. MontarHtml puts the school and student tables, the grid and the
 * yearly summary on the first page, and the transfer guide, the criteria and the signatures on the
 * second. Grade and Resumo both reach a year's series through SerieDoAno, so a change in how years
 * map to series reaches both tables.
 */
#include "ClsImpressaoHistoricoFundamentalPicoredo.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
// Width in disciplines of the grid's header and of its three rows per year. Limites hands the same
// number to the base as the discipline limit, so the two stay in step.
constexpr int kColunasPicoredo = 14;
// Must match the number of names in kFases, which Grade and Resumo index with n - 1: year 1 reads
// entry 0 and year 5 reads entry 4. A sixth year without a sixth name would read past the array.
constexpr int kAnosPicoredo = 5;
const char* const kFases[] = {"Fase Introdutória", "Fase I", "Fase II", "Fase III", "Fase IV"};

TLayoutHistorico::TConfiguracao ConfiguracaoPicoredo()
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = CaminhoCssHistoricoFundamentalPicoredo();
    // The count and the four names that follow describe the same default periods, so they have to
    // change together.
    c.PeriodosPadrao = 4;
    c.NomesPeriodosPadrao = {QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE"), QStringLiteral("3º BIMESTRE"),
                             QStringLiteral("4º BIMESTRE")};
    c.UsaDisciplinasImpressao = false;
    return c;
}

// Puts the value into the span as it stands, so callers must pass text that is already fit for
// HTML. The absence row relies on this when it wraps content taken out of finished cells.
QString Negrito(const QString& valor)
{
    return QStringLiteral("<span class=\"Negrito\">%1</span>").arg(valor);
}
}  // namespace

TImpressaoHistoricoFundamentalPicoredo::TImpressaoHistoricoFundamentalPicoredo(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoPicoredo())
{
    // The area list comes first because the names and the count are both read from it. Grade later
    // pairs the names with columns by position and uses the count to work out the free columns.
    m_areas = AreasImpressao();
    m_disciplinasAreas = m_areas->NomesDisciplinas();
    m_quantidadeDisciplinas = m_areas->QuantidadeDisciplinas();
}

// Defined here, where the area list is a complete type, as the unique_ptr needs in order to delete
// it.
TImpressaoHistoricoFundamentalPicoredo::~TImpressaoHistoricoFundamentalPicoredo() = default;

TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalPicoredo::Limites() const
{
    TLimites l;
    l.OrdemZero = true;
    l.OrdemMaxima = kAnosPicoredo;
    l.Series = kAnosPicoredo;
    l.Disciplinas = kColunasPicoredo;
    // The same 17 that Guia passes to LinhasGuia. Raising one without the other would let the
    // limit and the guide's rows disagree.
    l.DisciplinasTransferencia = 17;
    return l;
}

// Turns a printed year into a series order. When the history shows its first series, year 1 is
// order 1; otherwise the orders move up by one and year 1 is order 2. The result can be null, and
// callers have to test it.
const TSerieHistorico* TImpressaoHistoricoFundamentalPicoredo::SerieDoAno(int ano) const
{
    return SeriePorOrdem(Historico().ExibirPrimeiraSerie() ? ano : ano + 1);
}

QString TImpressaoHistoricoFundamentalPicoredo::MontarHtml()
{
    // The order of insertion is the order on paper. Each page is collected as a list of lines
    // first, because Pagina wraps a whole page at once.
    QStringList p1;
    p1 << ImpressaoUtils::Timbre() << QStringLiteral("<div class=\"Titulo\">")
       << QStringLiteral("  <h1>HISTÓRICO ESCOLAR - ENSINO FUNDAMENTAL</h1>")
       << QStringLiteral("  <h2>1° AO 5° ANO DE ESCOLARIDADE</h2>") << QStringLiteral("</div>") << TabelaEscolaUnidade()
       << SeparacaoCabecalho() << TabelaAluno() << QStringLiteral("<br>") << QStringLiteral("<br>") << Grade()
       << QStringLiteral("<br>") << QStringLiteral("<br>") << Resumo();
    QStringList p2 = Guia();
    p2 << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaCriteriosObservacoes() << QStringLiteral("<br>")
       << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaAssinaturasEscola();
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(p1, false) << Pagina(p2, false)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoFundamentalPicoredo::TabelaAluno() const
{
    const TAluno& a = Aluno();
    QStringList linhas{QStringLiteral("<table class=\"DadosAluno\">")};
    linhas << LinhasAlunoFiliacao()
           << Tr({Td(QStringLiteral("N° Ident.: "), QStringLiteral("LabelIdentidade")),
                Td(E(a.NumeroRG()), QStringLiteral("ValorCampoIdentidade")),
                Td(QStringLiteral("Órgão Emissor: "), QStringLiteral("LabelOrgaoEmissor")),
                Td(E(a.EmissorIdentidade()), QStringLiteral("ValorCampoOrgaoEmissor")),
                Td(QStringLiteral("UF Ident.: "), QStringLiteral("LabelUFIdentidade")),
                Td(E(a.UFRG()), QStringLiteral("ValorCampoUFIdentidade"))})
           << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalPicoredo::Grade() const
{
    // The table is 21 columns wide: 4 for cycle, phase, year and row label, 14 for disciplines and
    // 3 for totals. Each row must add up to that, counting the cells that reach down from rows
    // above.
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    QStringList cabeca1{Td(QStringLiteral("Áreas de Conhecimento"), QStringLiteral("Areas"), 4)};
    // Without areas there is no last area to stretch, so one blank cell holds the 14 discipline
    // columns open.
    if (m_areas->Vazia()) {
        cabeca1 << Td(kEspaco, QStringLiteral("Areas"), kColunasPicoredo);
    } else {
        // The last area takes the columns the disciplines leave free.
        for (int a = 0; a < m_areas->Quantidade(); ++a) {
            const TAreaConhecHistorico* area = m_areas->Item(a);
            int largura = area->ListaItensAreaConhecimento()->QuantidadeDisciplinas();
            // With two areas of 5 and 6 disciplines the count is 11, so the last one gets 6 + 14 -
            // 11 = 9 columns, and 5 + 9 fills the 14.
            if (a == m_areas->Quantidade() - 1)
                largura += kColunasPicoredo - m_quantidadeDisciplinas;
            cabeca1 << Td(E(area->NomeAreaConhecimento()), QStringLiteral("Areas"), largura);
        }
    }
    // These three cells are two rows tall, which is why the second header row stops after the
    // disciplines.
    for (const char* total : {"Carga Horária Anual", "Total Faltas", "Resultado Final"})
        cabeca1 << Td(QStringLiteral("<span class=\"LabelTotais\">%1</span>").arg(QString::fromUtf8(total)),
                      QStringLiteral("tdTotais"), 0, 2);
    linhas << Tr(cabeca1, QStringLiteral("CabecalhoSeries"));
    QStringList cabeca2{Td(QStringLiteral("Componente Curricular"), QStringLiteral("ComponenteCurricular"), 4)};
    // The names may run out before the columns do. The size test keeps the index in range and
    // gives the remaining columns a blank heading.
    for (int i = 0; i < kColunasPicoredo; ++i)
        cabeca2 << Td(QStringLiteral("<span class=\"NomeDisciplina\">%1</span>")
                          .arg(i < m_disciplinasAreas.size() ? E(m_disciplinasAreas.at(i)) : kEspaco),
                      QStringLiteral("tdDisciplina"));
    linhas << Tr(cabeca2, QStringLiteral("CabecalhoSeries"));

    // A year takes three rows, for grades, hours and absences, so the five years make 15.
    for (int n = 1; n <= kAnosPicoredo; ++n) {
        const TSerieHistorico* s = SerieDoAno(n);
        QStringList aproveitamento;
        // The first cycle covers years 1 to 3, or 3 x 3 = 9 rows, and the second covers years 4
        // and 5, or 2 x 3 = 6. The other years add no cycle cell, since the one above still fills
        // that column.
        if (n == 1)
            aproveitamento << Td(QStringLiteral("<span class=\"LabelCiclo\">Ciclo Inicial da Alfabetização</span>"),
                                 QStringLiteral("tdCiclo"), 0, 9);
        else if (n == 4)
            aproveitamento << Td(QStringLiteral("<span class=\"LabelCiclo\">Ciclo Complementar de Alfabetização</span>"),
                                 QStringLiteral("tdCiclo"), 0, 6);
        aproveitamento << Td(QStringLiteral("<span class=\"LabelFase\">%1</span>").arg(QString::fromUtf8(kFases[n - 1])),
                             QStringLiteral("tdFase"), 0, 3)
                       << Td(QStringLiteral("%1° ano").arg(n), QStringLiteral("LabelSerie"), 0, 3)
                       << Td(QStringLiteral("Aproveit."), QStringLiteral("Negrito"));
        aproveitamento << CelulasDisciplinas(s, m_disciplinasAreas, kColunasPicoredo, EnValorDisciplina::Nota, TextoSemNota(),
                                             TextoSemNota());
        // Both stay blank for a year without a series. A series whose grades are hidden, or one
        // still being attended, shows dashes instead, so unfinished totals are not printed as
        // annual ones.
        QString carga = kEspaco;
        QString faltas = kEspaco;
        if (s && !NotasVisiveis(s)) {
            carga = faltas = QStringLiteral("-");
        } else if (s) {
            const bool cursando = s->ResultadoFinal() == QLatin1String("CURSANDO");
            carga = cursando ? QStringLiteral("-") : Ou(s->TotalCargaHoraria(), QStringLiteral("-"));
            faltas = cursando ? QStringLiteral("-") : Ou(s->TotalFalta(), QStringLiteral("-"));
        }
        aproveitamento << Td(Negrito(carga), QStringLiteral("BordaFinal"), 0, 3)
                       << Td(Negrito(faltas), QStringLiteral("BordaFinal"), 0, 3)
                       << Td(Negrito(TextoResultado(s)), QStringLiteral("BordaFinal"), 0, 3);
        linhas << Tr(aproveitamento);
        // Starts directly with the row label, because the cycle, phase, year and totals cells
        // opened in the grades row still cover their columns here.
        linhas << Tr(QStringList{Td(QStringLiteral("C. Horária"), QStringLiteral("Negrito"))}
                     + CelulasDisciplinas(s, m_disciplinasAreas, kColunasPicoredo, EnValorDisciplina::CargaHoraria,
                                          TextoSemNota(), TextoSemNota()));
        // The loop below takes each cell apart to give it bold text and a border: mid drops the 4
        // characters of the opening td tag and, with 9 less in length, the 5 of the closing one. A
        // cell of 11 characters keeps its 2 in the middle. This holds only while the cells carry
        // no attributes in their opening tag.
        QStringList faltasLinha{Td(Negrito(QStringLiteral("Faltas")), QStringLiteral("BordaFinal"))};
        // The absence row closes the year with its border.
        for (QString celula : CelulasDisciplinas(s, m_disciplinasAreas, kColunasPicoredo, EnValorDisciplina::Falta,
                                                 TextoSemNota(), TextoSemNota()))
            faltasLinha << Td(Negrito(celula.mid(4, celula.size() - 9)), QStringLiteral("BordaFinal"));
        linhas << Tr(faltasLinha);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalPicoredo::Resumo() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaResumoSeries\">")};
    QStringList cabeca{Td(QStringLiteral("CICLO"), QStringLiteral("Negrito"), 2)};
    for (const char* titulo : {"ANO", "DIAS LETIVOS", "UNIDADE ESCOLAR", "MUNICÍPIO", "UF"})
        cabeca << Td(QString::fromUtf8(titulo), QStringLiteral("Negrito"));
    linhas << Tr(cabeca);
    for (int n = 1; n <= kAnosPicoredo; ++n) {
        const TSerieHistorico* s = SerieDoAno(n);
        QStringList celulas{Td(kEspaco + QString::fromUtf8(kFases[n - 1]), QStringLiteral("ValorCampoFaseResumo")),
                            Td(QStringLiteral("%1° ano").arg(n), QStringLiteral("Negrito"))};
        // A year without a series still gets its row, with five blanks for the year, school days,
        // school, city and state columns.
        if (!s)
            celulas << Vazias(5);
        else
            celulas << Td(E(s->Ano())) << Td(E(s->DiasLetivos()))
                    << Td(kEspaco + E(s->NomeEscola()), QStringLiteral("ValorCampoEscolaResumo"))
                    << Td(kEspaco + E(s->CidadeEscola()), QStringLiteral("ValorCampoMunicipioResumo"))
                    << Td(E(s->EstadoEscola()));
        linhas << Tr(celulas);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalPicoredo::Guia() const
{
    // Null when there is no transfer series. The guide is then printed as a blank form, with
    // underscores for the series and date and blank totals, so the pointer is tested before each
    // use.
    const TSerieHistorico* st = SerieTransferencia();
    const QString serie = st ? QStringLiteral("<strong>") + E(st->NomeSerie()) + QStringLiteral("</strong>")
                             : QStringLiteral("<strong>______</strong>");
    const QString data = st ? DataTransferencia(QStringLiteral("______")) : QStringLiteral("______");
    QStringList linhas{QStringLiteral("<table class=\"TabelaGuiaTransferencia\">")};
    linhas << Tr({Td(QStringLiteral("GUIA DE TRANSFERÊNCIA"), QStringLiteral("LabelGuia"), 2)})
           << Tr({Td(QStringLiteral("O (a) aluno (a) está cursando o ") + serie
                         + QStringLiteral(" do Ensino Fundamental e até a data de ") + data
                         + QStringLiteral(" foram apurados, parcialmente, os seguintes resultados: "),
                     QStringLiteral("Descricao"), 2)})
           << Tr({Td(QStringLiteral("Total da Carga Horária: <strong>%1</strong>").arg(st ? E(st->TotalCargaHoraria()) : kEspaco),
                     QStringLiteral("Totais")),
                  Td(QStringLiteral("Total de Faltas: <strong>%1</strong>").arg(st ? E(st->TotalFalta()) : kEspaco),
                     QStringLiteral("Totais"))});
    // The results by period form a table of their own, nested in one cell across both columns of
    // the guide, so its column count is independent of the two-column text above it.
    linhas << QStringLiteral("<tr><td colspan=\"2\"><div>") << QStringLiteral("<table class=\"TabelaTransferencias\">")
           << CabecasGuia(QStringLiteral("Componentes Curriculares"), QStringLiteral("ComponentesCurriculares"),
                          QStringLiteral("NomeBimestres"),
                          {QStringLiteral("Notas"), QStringLiteral("Carga<br>Horária"), QStringLiteral("Faltas")})
           << LinhasGuia(17) << QStringLiteral("</table>") << QStringLiteral("</div></td></tr>")
           << QStringLiteral("</table>");
    return linhas;
}
