/*
 * Builds a two-page school record as one HTML string, with five fixed year columns and the
 * disciplines as rows. The constructor loads the knowledge-area list and stores its counts, which
 * the const table methods then read. MontarHtml sets the order: it gathers the tables' lines into
 * two page lists, wraps them and joins them once at the end. The grid, its totals and the summary
 * find a year's series through SerieDoAno, so a grid column and its summary row speak of the same
 * series. Where a year has no series, blanks keep the table's shape.
 */
#include "ClsImpressaoHistoricoFundamentalCafelda1ao5Ano.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumNacionalidade.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

namespace {
// Besides the grid's rows, this sets both discipline limits, the rows asked of the guide and the
// least height of the legal provision's cell. They have to agree, so change the number here and
// not where it is used.
constexpr int kLinhasCafelda1ao5Ano = 15;
// Year columns of the grid. A year is three cells wide, so the "Anos" head covers 3 * 5 = 15
// cells; Grade, CorpoGrade, Totais and Resumo loop to the same number.
constexpr int kAnosCafelda1ao5Ano = 5;

// A free function because its result is an argument of the base constructor, which runs before the
// members of the derived class exist.
TLayoutHistorico::TConfiguracao ConfiguracaoCafelda1ao5Ano()
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = CaminhoCssHistoricoFundamentalCafelda1ao5Ano();
    // The count and the list of names below describe the same periods, so they change together: 3
    // here, three names there.
    c.PeriodosPadrao = 3;
    c.NomesPeriodosPadrao = {QStringLiteral("1º TRIMESTRE"), QStringLiteral("2º TRIMESTRE"),
                             QStringLiteral("3º TRIMESTRE")};
    // CorpoGrade takes its rows from the area tree in m_areas, not from a flat list of
    // disciplines.
    c.UsaDisciplinasImpressao = false;
    return c;
}
}  // namespace

// The body runs once the base is complete, and `opcoes` and `consultas` have been moved into it by
// then, so they must not be read here. m_areas owns the list for the life of the layout; it is
// dereferenced here and in CorpoGrade with no null test. Until the count is stored,
// QuantidadeDisciplinasVerificada answers 0.
TImpressaoHistoricoFundamentalCafelda1ao5Ano::TImpressaoHistoricoFundamentalCafelda1ao5Ano(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoCafelda1ao5Ano())
{
    m_areas = AreasImpressao();
    m_quantidadeDisciplinas = m_areas->QuantidadeDisciplinas();
    m_possuiItens = m_areas->PossuiItensAreaConhecimento();
    // Two columns need both areas and items; with either missing there is one. m_possuiItens has
    // to be set before this line reads it. Grade and Totais size their cells from the result.
    m_colunasAreas = m_areas->PossuiAreasConhecimento() && m_possuiItens ? 2 : 1;
}

// Defined here and not in the header because destroying m_areas needs the complete type of the
// list it owns.
TImpressaoHistoricoFundamentalCafelda1ao5Ano::~TImpressaoHistoricoFundamentalCafelda1ao5Ano() = default;

// The limits come from the two constants above, so they follow the tables: five series for the
// five columns, 15 disciplines for the grid and 15 for the guide, the number Guia also passes to
// LinhasGuia.
TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalCafelda1ao5Ano::Limites() const
{
    TLimites l;
    l.OrdemZero = true;
    l.OrdemMaxima = kAnosCafelda1ao5Ano;
    l.Series = kAnosCafelda1ao5Ano;
    l.Disciplinas = kLinhasCafelda1ao5Ano;
    l.DisciplinasTransferencia = kLinhasCafelda1ao5Ano;
    return l;
}

// Maps a printed year to a series order. When the first series is shown, year 1 reads order 1 and
// year 5 order 5; otherwise the orders move up by one, and year 1 reads order 2 and year 5 order
// 6. The result may be null, so callers test it before use.
const TSerieHistorico* TImpressaoHistoricoFundamentalCafelda1ao5Ano::SerieDoAno(int ano) const
{
    return SeriePorOrdem(Historico().ExibirPrimeiraSerie() ? ano : ano + 1);
}

// CorpoGrade and Totais both ask here, which puts the dashes of the body and of the totals under
// the same year. Both have ruled out null before they call.
bool TImpressaoHistoricoFundamentalCafelda1ao5Ano::Propria(const TSerieHistorico* serie) const
{
    return SeriePropria(serie);
}

// Runs after construction, since Grade and Totais depend on the stored counts. The order of the
// appends is the order on paper. The table methods return lists of lines that open and close their
// own table, so a block can be moved without breaking its neighbours.
QString TImpressaoHistoricoFundamentalCafelda1ao5Ano::MontarHtml()
{
    QStringList p1;
    p1 << ImpressaoUtils::Timbre() << QStringLiteral("<br>") << TabelaEscola() << SeparacaoCabecalho() << TabelaAluno()
       << SeparacaoCabecalho() << TabelaCurso() << QStringLiteral("<div class=\"Titulo\">")
       << QStringLiteral("  <h1>HISTÓRICO ESCOLAR</h1>") << QStringLiteral("  <h2>ENSINO FUNDAMENTAL DE 09 ANOS</h2>")
       << QStringLiteral("</div>") << Grade() << QStringLiteral("<br>") << Resumo();
    QStringList p2{QStringLiteral("<br>")};
    p2 << Guia() << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaCriteriosObservacoes()
       << QStringLiteral("<br>") << QStringLiteral("<br>") << Assinaturas();
    QStringList html = Inicio();
    // Both pages sit in one QuebraPagina division, which has to be closed before Fim ends the
    // document.
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(p1, false) << Pagina(p2, false)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

// The table is six cells wide. The first three rows use one label and a value of width 5 (1 + 5),
// the last two use three label and value pairs (3 * 2); a new field must keep that sum.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::TabelaEscola() const
{
    const TEscola& e = Escola();
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Instituição de Ensino: "), QStringLiteral("LabelEscola")),
                Td(QStringLiteral("<strong>") + E(e.Nome()) + QStringLiteral("</strong>"), QStringLiteral("ValorCampoEscola"), 5)}),
            Tr({Td(QStringLiteral("Entidade Mantenedora: "), QStringLiteral("LabelEntidade")),
                Td(E(Opcoes().NomeSecretaria), QStringLiteral("ValorCampoEntidade"), 5)}),
            Tr({Td(QStringLiteral("Endereço: "), QStringLiteral("LabelEndereco")),
                Td(E(e.EnderecoCompleto() + QStringLiteral(" - ") + e.Cep()), QStringLiteral("ValorCampoEndereco"), 5)}),
            Tr({Td(QStringLiteral("Ato Criação: "), QStringLiteral("LabelAtoCriacao")),
                Td(E(e.AtoCriacaoEscola()), QStringLiteral("ValorCampoAtoCriacao")),
                Td(QStringLiteral("Publicação: "), QStringLiteral("LabelDataPublicacao")),
                Td(Data(e.DataCriacaoEscola()), QStringLiteral("ValorCampoDataPublicacao")),
                Td(QStringLiteral("Telefone: "), QStringLiteral("LabelTelefone")),
                Td(E(e.Telefone()), QStringLiteral("ValorCampoTelefone"))}),
            Tr({Td(QStringLiteral("Ato Aprov./Credenciamento: "), QStringLiteral("LabelAtoAprovacao")),
                Td(E(e.AtoAprovacaoEscola()), QStringLiteral("ValorCampoAtoAprovacao")),
                Td(QStringLiteral("Publicação: "), QStringLiteral("LabelDataPublicacao")),
                Td(Data(e.DataAprovacaoEscola()), QStringLiteral("ValorCampoDataPublicacao")),
                Td(QStringLiteral("E-mail: "), QStringLiteral("LabelEmail")),
                Td(E(e.Email().toLower()), QStringLiteral("ValorCampoEmail"))}),
            QStringLiteral("</table>")};
}

// Writes the student's data as one running sentence in a single cell, so the spaces and commas
// between values live in the literals and have to survive an edit.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::TabelaAluno() const
{
    const TAluno& a = Aluno();
    // Stays null when there is no series list or no approved series in it. The sentence below then
    // prints blanks for the year and the series number, and the rest of it is unchanged.
    const TSerieHistorico* aprovada = SeriesImpressao() ? SeriesImpressao()->UltimaSerieAprovada() : nullptr;
    const QString frase =
        QStringLiteral("O(A) Aluno(a): <strong>") + E(Historico().NomeAluno()) + QStringLiteral(" </strong>, filho(a) de ")
        + Filiacao() + QStringLiteral(", ") + QStringLiteral("nascido(a) em <strong>") + Data(a.DataNascimento())
        + QStringLiteral("</strong>, natural de <strong>") + E(a.Naturalidade()) + QStringLiteral("</strong> UF: <strong>")
        + E(a.UFNaturalidade()) + QStringLiteral("</strong>, nacionalidade <strong>")
        + E(EnNacionalidade::ToStr(a.Nacionalidade())) + QStringLiteral("</strong>, concluiu no ano de <strong>")
        + (aprovada ? E(aprovada->Ano()) : kEspaco) + QStringLiteral("</strong> o <strong>")
        + (aprovada ? QString::number(aprovada->CodigoOrdem()) : kEspaco)
        + QStringLiteral("º</strong> ano do <strong>Ensino Fundamental de 09 anos</strong>.");
    return {QStringLiteral("<table class=\"DadosAluno\">"), Tr({Td(frase, QStringLiteral("ValorCampoAluno"))}),
            QStringLiteral("</table>")};
}

// Eight cells wide: the title and the legal basis take the full 8, and the row between them holds
// four label and value pairs. The acts and dates come from the record, while the legal basis is
// fixed text.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::TabelaCurso() const
{
    const THistorico& h = Historico();
    return {QStringLiteral("<table class=\"DadosCurso\">"),
            Tr({Td(QStringLiteral("<strong>Curso: Ensino Fundamental (09 Anos)</strong>"), QString(), 8)}),
            Tr({Td(QStringLiteral("Ato de Criação:"), QStringLiteral("LabelAtoCriacaoCurso")),
                Td(E(h.AtoCriacaoCurso()), QStringLiteral("ValorCampoAtoCriacaoCurso")),
                Td(QStringLiteral("Publicação:"), QStringLiteral("LabelPublicacaoCurso")),
                Td(Data(h.DataCriacaoCurso()), QStringLiteral("ValorCampoPublicacaoCurso")),
                Td(QStringLiteral("Ato de Aprovação:"), QStringLiteral("LabelAtoAprovacaoCurso")),
                Td(E(h.AtoAprovacaoCurso()), QStringLiteral("ValorCampoAtoAprovacaoCurso")),
                Td(QStringLiteral("Publicação:"), QStringLiteral("LabelPublicacaoCurso")), Td(Data(h.DataAprovacaoCurso()))}),
            Tr({Td(QStringLiteral("<strong>Fundamentação Legal:</strong> Lei Nº 9.394/1996,  Resolução  CNE/CEB Nº 7/2010 e "
                                  "Resolução CEE/ES Nº 3.777/2014."),
                   QString(), 8)}),
            QStringLiteral("</table>")};
}

// The head is five rows high: the titles, then years, classes, shifts and the column labels. The
// two left-hand cells are given height 5 to reach down beside them, so adding or dropping a head
// row means changing both.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::Grade() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr({Td(QStringLiteral("Áreas de Conhecimento"), QStringLiteral("LabelAreasConhecimento"),
                     m_colunasAreas > 1 ? m_colunasAreas : 0, 5),
                  Td(QStringLiteral("Componentes<br>Curriculares"), QStringLiteral("LabelAreasConhecimento"), 0, 5),
                  Td(QStringLiteral("Anos"), QStringLiteral("LabelNomeSerie"), 3 * kAnosCafelda1ao5Ano)});
    QStringList anos, turmas, turnos, rotulos;
    // One pass fills four rows side by side, which keeps their columns aligned. A year without a
    // series still gets its cells, with the class and shift left empty after their labels.
    for (int n = 1; n <= kAnosCafelda1ao5Ano; ++n) {
        const TSerieHistorico* s = SerieDoAno(n);
        anos << Td(QStringLiteral("%1º").arg(n), QStringLiteral("NomeSerie"), 3);
        turmas << Td(QStringLiteral("Turma: ") + (s ? E(s->NomeTurma()) : QString()), QStringLiteral("NomeTurma"), 3);
        // The first letter is enough because the legend in Guia explains M, V and N; "Matutino"
        // prints as "M".
        turnos << Td(QStringLiteral("Turno: ") + (s ? E(s->Turno().left(1)) : QString()), QStringLiteral("NomeTurno"), 3);
        for (const char* rotulo : {"Pontos", "Carga Horária", "Nº de Faltas"})
            rotulos << Td(QStringLiteral("<span class=\"LabelPontos\">%1</span>").arg(QString::fromUtf8(rotulo)),
                          QStringLiteral("tdLabelPontos"));
    }
    linhas << Tr(anos) << Tr(turmas) << Tr(turnos) << Tr(rotulos) << CorpoGrade() << Totais()
           << QStringLiteral("</table>");
    return linhas;
}

// Every year adds three cells to a row, or two where a legal provision's tall cell from row 0
// already fills the grade column. The branches below keep to that count, since a cell too many or
// too few would shift the years to its right.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::CorpoGrade() const
{
    // One row per discipline, area by area and item by item; rows without a
    // discipline fill the grid up to 15.
    const QList<TLinhaArvore> corpo = LinhasArvore(*m_areas, kLinhasCafelda1ao5Ano);
    QStringList linhas;
    for (int r = 0; r < corpo.size(); ++r) {
        const TLinhaArvore& l = corpo.at(r);
        QStringList celulas = CelulasArvore(l, m_possuiItens, true);
        for (int n = 1; n <= kAnosCafelda1ao5Ano; ++n) {
            const TSerieHistorico* s = SerieDoAno(n);
            // Tested before the legal provision, so a series that is not to be printed leaves its
            // three cells blank even if it has one.
            if (!s || !s->ImprimeSerie()) {
                celulas << Vazias(3);
                continue;
            }
            // Row 0 writes the tall cell and then two more for that row; later rows write two. The
            // height is the larger of 15 and the discipline count: 12 disciplines give 15, 18 give
            // 18.
            const bool amparada = s->SerieAmparada();
            // The legal provision stands once, as tall as the grid, in the grade column.
            if (amparada && r == 0)
                celulas << Td(QStringLiteral("<span class=\"AmparoLegal\">&nbsp;%1</span>").arg(E(s->AmparoLegal())),
                              QStringLiteral("tdAmparoLegal"), 0, std::max(kLinhasCafelda1ao5Ano, m_quantidadeDisciplinas));
            // Filler rows have no discipline to look up, so this test must come before
            // l.Disciplina is dereferenced below.
            if (!l.Disciplina) {
                celulas << Vazias(amparada ? 2 : 3);
                continue;
            }
            // The transfer's own year shows dashes here; its partial results belong to the guide
            // on page two.
            if (Propria(s)) {
                celulas << QStringList(amparada ? 2 : 3, Td(QStringLiteral("-")));
                continue;
            }
            const TListaDisciplinasHistorico* todas = l.Disciplina->ListaDisciplinasHistorico();
            bool alguma = false;
            // The discipline carries its entries from the whole record, so each is checked against
            // this year's own list and those of other years are skipped.
            for (int i = 0; i < todas->Quantidade(); ++i) {
                const TDisciplinaHistorico* disciplina = todas->Item(i);
                if (!s->ListaDisciplinasHistorico()->Contem(disciplina))
                    continue;
                alguma = true;
                if (!amparada)
                    celulas << CelulaNota(*s, disciplina, TextoSemNota());
                celulas << Td(Ou(disciplina->CargaHoraria(), kEspaco)) << Td(Ou(disciplina->Falta(), kEspaco));
            }
            // The discipline was not taken in this year. The no-grade text fills the cells that
            // the loop would have written, which keeps the row's width.
            if (!alguma)
                celulas << QStringList(amparada ? 2 : 3, Td(TextoSemNota()));
        }
        linhas << Tr(celulas);
    }
    return linhas;
}

// Table-driven: an entry holds a label, two style classes, a function that gives the value, and
// whether the transfer's own year shows it. A new total is one more entry, printed in the order of
// the array.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::Totais() const
{
    const struct {
        const char* Rotulo;
        const char* ClasseRotulo;
        const char* Classe;
        std::function<QString(const TSerieHistorico&)> Valor;
        bool Propria;  // the transfer's own year shows it too
    } totais[] = {
        {"Total da Carga Horária Anual", "LabelTotalCargaHorariaAnual", "TotalCargaHorariaAnual",
         [](const TSerieHistorico& s) { return Ou(s.TotalCargaHoraria(), QStringLiteral("-")); }, false},
        {"Total de Dias Letivos", "LabelTotalDiasLetivos", "TotalDiasLetivos",
         [](const TSerieHistorico& s) { return E(s.DiasLetivos()); }, false},
        {"Total de Faltas Anual", "LabelTotalFaltasAnual", "TotalFaltasAnual",
         [](const TSerieHistorico& s) { return Ou(s.TotalFalta(), QStringLiteral("-")); }, false},
        {"% de Faltas", "LabelTotalFaltasAnual", "TotalFaltasAnual",
         [](const TSerieHistorico& s) {
             const int faltas = Inteiro(s.TotalFalta());
             // The percentage is measured in days for a module "I" series and in hours for others.
             // With 10 absences, 200 school days give 5 percent, while 800 hours give 1.25.
             const int base = s.Modulo() == QLatin1String("I") ? Inteiro(s.DiasLetivos()) : Inteiro(s.TotalCargaHoraria());
             // A base of 0, as when the total is missing, yields 0 and avoids the division.
             return MorUtils::FormatarNumero(2, base > 0 ? faltas * 100.0 / base : 0.0) + QStringLiteral("%");
         },
         false},
        {"Resultado Final", "LabelResultadoFinal", "ResultadoFinal",
         [this](const TSerieHistorico& s) { return TextoResultado(&s, true); }, true},
    };
    QStringList linhas;
    for (const auto& total : totais) {
        // The label covers the area columns and the component column: 2 + 1 = 3 with items, 1 + 1
        // = 2 without.
        QStringList celulas{Td(QString::fromUtf8(total.Rotulo), QLatin1String(total.ClasseRotulo), m_colunasAreas + 1)};
        for (int n = 1; n <= kAnosCafelda1ao5Ano; ++n) {
            const TSerieHistorico* s = SerieDoAno(n);
            // The null test comes first because the other two branches use the series. "Resultado
            // Final" is the one entry flagged to show in the transfer's own year; the others print
            // a dash there.
            const QString valor = !s ? kEspaco : Propria(s) && !total.Propria ? QStringLiteral("-") : total.Valor(*s);
            celulas << Td(valor, QLatin1String(total.Classe), 3);
        }
        linhas << Tr(celulas);
    }
    return linhas;
}

// Five cells to a row, the year and four facts about where it was taken. ImprimeSerie is not asked
// here, so a series left blank in the grid body still has its school listed.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::Resumo() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaResumoSeries\">")};
    linhas << Tr({Td(QStringLiteral("Série/Ano/Etapa"), QStringLiteral("LabelSerie")),
                  Td(QStringLiteral("Ano/Semestre Letivo"), QStringLiteral("LabelAno")),
                  Td(QStringLiteral("Instituição de Ensino"), QStringLiteral("LabelEscola")),
                  Td(QStringLiteral("Município"), QStringLiteral("LabelMunicipio")),
                  Td(QStringLiteral("Estado"), QStringLiteral("LabelUF"))});
    for (int n = 1; n <= kAnosCafelda1ao5Ano; ++n) {
        const TSerieHistorico* s = SerieDoAno(n);
        QStringList celulas{Td(QStringLiteral("<strong>%1º</strong>").arg(n))};
        if (!s)
            celulas << Vazias(4);
        else
            celulas << Td(E(s->Ano())) << Td(E(s->NomeEscola()), QStringLiteral("Escola"))
                    << Td(E(s->CidadeEscola()), QStringLiteral("Municipio")) << Td(E(s->EstadoEscola()));
        linhas << Tr(celulas);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// Prints with or without a transfer series. The inner table is several lines long, so its row,
// cell and division are opened by hand and must be closed in reverse order after LinhasGuia.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::Guia() const
{
    const TSerieHistorico* st = SerieTransferencia();
    // Without a transfer the underscores leave room to fill in the series and the date by hand.
    // With one, they still stand in as the fallback passed to DataTransferencia.
    const QString serie = st ? E(st->NomeSerie()) : QStringLiteral("______");
    const QString data = st ? DataTransferencia(QStringLiteral("______")) : QStringLiteral("__/__/____");
    QStringList linhas{QStringLiteral("<table class=\"TabelaGuiaTransferencia\">")};
    linhas << Tr({Td(QStringLiteral("Guia de Transferência"), QStringLiteral("LabelGuia"))})
           << Tr({Td(QStringLiteral("O aluno está cursando o <strong>") + serie + QStringLiteral("</strong> ano do <strong>")
                         + QStringLiteral("Ensino Fundamental </strong> e até a data <strong>") + data
                         + QStringLiteral(" </strong> foram apurados, ")
                         + QStringLiteral("parcialmente, os seguintes resultados: "),
                     QStringLiteral("Descricao"))})
           << Tr({Td(QStringLiteral("1º ao 9º ano"), QStringLiteral("LabelTitulo"))})
           << QStringLiteral("<tr><td><div>") << QStringLiteral("<table class=\"TabelaTransferencias\">")
           << CabecasGuia(QStringLiteral("Componentes Curriculares"), QStringLiteral("ComponentesCurriculares"),
                          QStringLiteral("NomeBimestres"),
                          {QStringLiteral("Pontos"), QStringLiteral("Carga<br>Horária"), QStringLiteral("Nº de Faltas")})
           << LinhasGuia(kLinhasCafelda1ao5Ano) << QStringLiteral("</table>") << QStringLiteral("</div></td></tr>")
           << Tr({Td(QStringLiteral("Legenda: C= Cursado &nbsp;&nbsp;&nbsp; D= Dispensado(a) &nbsp;&nbsp;&nbsp; AP= "
                                    "Aprovado(a) &nbsp;&nbsp;&nbsp; REP=Reprovado(a) &nbsp;&nbsp;&nbsp; PROM= "
                                    "Promovido(a) &nbsp;&nbsp;&nbsp; RPF= Retido(a) por falta <br>M= Matutino "
                                    "&nbsp;&nbsp;&nbsp; V= Vespertino &nbsp;&nbsp;&nbsp; N= Noturno."),
                     QStringLiteral("Legenda"))})
           << QStringLiteral("</table>");
    return linhas;
}

// The signatures form a table inside a cell of the outer one. Its first row is blank, which leaves
// height for signing, and the middle cell of the second keeps the two fields apart.
QStringList TImpressaoHistoricoFundamentalCafelda1ao5Ano::Assinaturas() const
{
    return {QStringLiteral("<table class=\"TabelaAssinaturas\">"),
            Tr({Td(LocalData(), QStringLiteral("CampoLocalData"), 3)}),
            Tr({Td(QStringLiteral("<table class=\"TabelaAssinaturas\">") + Tr(Vazias(3))
                   + Tr({Td(QStringLiteral("Assinatura e Carimbo do(a) Secretário(a) Escolar /<br>Agente de Suporte "
                                           "Educacional"),
                            QStringLiteral("CampoValorAssinatura")),
                         Td(kEspaco, QStringLiteral("CampoEspaco")),
                         Td(QStringLiteral("Assinatura e Carimbo do(a) Diretor(a) Escolar"),
                            QStringLiteral("CampoValorAssinatura"))})
                   + QStringLiteral("</table>"))}),
            QStringLiteral("</table>")};
}
