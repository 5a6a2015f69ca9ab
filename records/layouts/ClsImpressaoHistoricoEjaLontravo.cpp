/*
 * Lays out the record of a course of eight stages: school and student data, a grid of grades, a
 * summary by stage, a transfer guide and the signatures. The constructor takes the tree of areas
 * and disciplines once, and its figures set widths and heights in the grid. MontarHtml joins the
 * sections in page order. The grid, its result row and the summary find their series through
 * SerieDaEtapa, so a hidden first series shifts all three alike. ValidarParametros holds a
 * transfer to ten disciplines, the number of rows asked for the guide.
 */
#include "ClsImpressaoHistoricoEjaLontravo.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"
#include "UntExcecoesHistoricos.h"

namespace {
// The grid's headings split these into two segments of four; the 4s are written out there and must
// change with this number.
constexpr int kEtapas = 8;
// The least number of rows in the grid, and the least height of a legal provision's cell.
constexpr int kLinhasLontravo = 10;
// Serves both as the limit in ValidarParametros and as the rows asked of LinhasGuia, so the two
// cannot drift apart.
constexpr int kLinhasGuiaLontravo = 10;

// Runs before this object's own members exist, so it can use none of them.
TLayoutHistorico::TConfiguracao ConfiguracaoLontravo()
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = CaminhoCssHistoricoEjaLontravo();
    c.PeriodosPadrao = 2;
    c.NomesPeriodosPadrao = {QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE")};
    c.UsaDisciplinasImpressao = false;
    c.TextoSemNota = false;
    return c;
}
}  // namespace

TImpressaoHistoricoEjaLontravo::TImpressaoHistoricoEjaLontravo(const TLGHistoricos::TImpressao& impressao,
                                                               TOpcoesLayoutHistorico opcoes,
                                                               TConsultasLayoutHistorico consultas)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoLontravo())
{
    // Comes first because the three figures after it are read from the tree.
    m_areas = AreasImpressao();
    m_quantidadeDisciplinas = m_areas->QuantidadeDisciplinas();
    m_possuiItens = m_areas->PossuiItensAreaConhecimento();
    // Two columns only when the tree has both areas and items in them. The result row adds one for
    // the component, giving 3 or 2.
    m_colunasArea = m_areas->PossuiAreasConhecimento() && m_possuiItens ? 2 : 1;
}

TImpressaoHistoricoEjaLontravo::~TImpressaoHistoricoEjaLontravo() = default;

TLayoutHistorico::TLimites TImpressaoHistoricoEjaLontravo::Limites() const
{
    TLimites l;
    l.OrdemZero = true;
    l.OrdemMaxima = kEtapas;
    l.Series = kEtapas;
    return l;
}

// The base checks come first. Only a transfer is held to the guide's size: ten disciplines pass,
// an eleventh raises the exception.
void TImpressaoHistoricoEjaLontravo::ValidarParametros()
{
    TLayoutHistorico::ValidarParametros();
    if (ImpressaoTransferencia() && DisciplinasTransferencia().size() > kLinhasGuiaLontravo)
        throw QtdeDisciplinasSuperiorException(
            QStringLiteral("Quantidade de disciplinas na transferência superior ao limite máximo."));
}

// With the first series hidden, stage 1 shows order 2, stage 2 order 3, and so on. Callers must
// expect null for a stage with no series.
const TSerieHistorico* TImpressaoHistoricoEjaLontravo::SerieDaEtapa(int etapa) const
{
    return SeriePorOrdem(Historico().ExibirPrimeiraSerie() ? etapa : etapa + 1);
}

// The sections return lists of lines that flow into one list in printing order. Only that list
// goes through Pagina; the start and end of the document stay outside it.
QString TImpressaoHistoricoEjaLontravo::MontarHtml()
{
    QStringList pagina;
    pagina << ImpressaoUtils::Timbre() << QStringLiteral("<br>") << TabelaEscola() << QStringLiteral("<br>") << Titulo()
           << QStringLiteral("<br>") << TabelaAluno() << QStringLiteral("<br>") << Grade() << Resumo() << Guia()
           << Rodape();
    QStringList html = Inicio();
    html << Pagina(pagina, false) << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoEjaLontravo::TabelaEscola() const
{
    const TEscola& e = Escola();
    const QString campo = QStringLiteral("CampoEscola");
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Escola: <strong><font class=\"FonteMaior\">%1</font></strong>").arg(E(e.Nome())), campo),
                Td(QStringLiteral("E-mail: ") + E(e.Email().toLower()), campo)}),
            Tr({Td(QStringLiteral("Endereço:") + E(e.EnderecoCompleto()), QStringLiteral("CampoEndereco"), 2)}),
            Tr({Td(QStringLiteral("CEP: ") + E(e.Cep()), campo), Td(QStringLiteral("Telefone: ") + E(e.Telefone()), campo)}),
            Tr({Td(QStringLiteral("Ato de Criação: ") + E(e.AtoCriacaoEscola()), campo),
                Td(QStringLiteral("Data de Publicação: ") + Data(e.DataCriacaoEscola()), campo)}),
            Tr({Td(QStringLiteral("Ato de Aprovação: ") + E(e.AtoAprovacaoEscola()), campo),
                Td(QStringLiteral("Data de Publicação: ") + Data(e.DataAprovacaoEscola()), campo)}),
            QStringLiteral("</table>")};
}

QStringList TImpressaoHistoricoEjaLontravo::Titulo() const
{
    return {QStringLiteral("<div class=\"Titulo\">"), QStringLiteral("  <td>Histórico Escolar</td>"),
            QStringLiteral("  <br><br>"), QStringLiteral("  <td>Educação de Jovens e Adultos - EJA</td>"),
            QStringLiteral("</div>")};
}

// The student's name comes from the school record being printed, the other fields from Aluno().
QStringList TImpressaoHistoricoEjaLontravo::TabelaAluno() const
{
    const TAluno& a = Aluno();
    return {QStringLiteral("<table class=\"DadosAluno\">"),
            Tr({Td(QStringLiteral("<strong>Nome do Aluno: <font class=\"FonteMaior\">%1</font></strong>")
                       .arg(E(Historico().NomeAluno())),
                   QStringLiteral("CampoAluno")),
                Td(QStringLiteral("<strong>Sexo: </strong>") + E(EnSexo::ToStr(a.Sexo())), QStringLiteral("CampoSexo")),
                Td(QStringLiteral("<strong>Data de Nasc.: </strong>") + Data(a.DataNascimento()),
                   QStringLiteral("CampoDataNascimento"))}),
            Tr({Td(QStringLiteral("<strong>Naturalidade: </strong>") + E(a.Naturalidade() + QStringLiteral(" - ") + a.UFNaturalidade()),
                   QStringLiteral("CampoAluno")),
                Td(QStringLiteral("<strong>Nacionalidade: </strong>") + E(EnNacionalidade::ToStr(a.Nacionalidade())),
                   QStringLiteral("CampoNacionalidade"), 2)}),
            Tr({Td(QStringLiteral("<strong>Filiação: Pai: </strong>") + E(a.NomePai()), QStringLiteral("CampoAluno")),
                Td(QStringLiteral("<strong>Mãe: </strong>") + E(a.NomeMae()), QStringLiteral("CampoNacionalidade"), 2)}),
            QStringLiteral("</table>")};
}

// Four heading rows come first: segments, the stage caption, stage numbers and NOTA. The two
// headings on the left are given a height of 4 to stand beside them all. The body and one row of
// results follow.
QStringList TImpressaoHistoricoEjaLontravo::Grade() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr({Td(QStringLiteral("Áreas de <br>Conhecimento"), QStringLiteral("LabelAreasConhecimento"),
                     m_colunasArea == 2 ? 2 : 0, 4),
                  Td(QStringLiteral("Componentes<br>Curriculares"), QStringLiteral("LabelAreasConhecimento"), 0, 4),
                  Td(QStringLiteral("Primeiro Segmento"), QStringLiteral("LabelSegmento"), 4),
                  Td(QStringLiteral("Segundo Segmento"), QStringLiteral("LabelSegmento"), 4)});
    linhas << Tr({Td(QStringLiteral("Etapas EJA"), QStringLiteral("LabelSegmento"), 4),
                  Td(QStringLiteral("Etapas EJA"), QStringLiteral("LabelSegmento"), 4)});
    QStringList etapas, notas;
    for (int k = 1; k <= kEtapas; ++k) {
        etapas << Td(QStringLiteral("%1ª").arg(k), QStringLiteral("NomeSerie"));
        notas << Td(QStringLiteral("NOTA"));
    }
    linhas << Tr(etapas) << Tr(notas);
    // At least ten rows: the tree's, then blank ones.
    const QList<TLinhaArvore> corpo = LinhasArvore(*m_areas, kLinhasLontravo);
    // The flag r == 0 tells CelulasEtapa which row may hold a cell that runs down the grid.
    for (int r = 0; r < corpo.size(); ++r) {
        QStringList celulas = CelulasArvore(corpo.at(r), m_possuiItens, false);
        for (int k = 1; k <= kEtapas; ++k)
            celulas << CelulasEtapa(SerieDaEtapa(k), corpo.at(r), r == 0);
        linhas << Tr(celulas);
    }
    // As wide as the area columns and the component column together, so that the eight results
    // line up under their stages.
    QStringList resultado{Td(QStringLiteral("Resultado"), QStringLiteral("LabelResultadoFinal"), m_colunasArea + 1)};
    for (int k = 1; k <= kEtapas; ++k) {
        const TSerieHistorico* s = SerieDaEtapa(k);
        resultado << Td(s ? E(s->ResultadoFinal()) : kEspaco, QStringLiteral("ResultadoFinal"));
    }
    linhas << Tr(resultado) << QStringLiteral("</table>");
    return linhas;
}

// Returns what one stage adds to one row of the tree: a blank, a dash, a grade, or no cell at all
// where a legal provision's cell from the first row already fills the place.
QStringList TImpressaoHistoricoEjaLontravo::CelulasEtapa(const TSerieHistorico* s, const TLinhaArvore& l,
                                                         bool primeira) const
{
    // A stage with no series, or one not to be printed, still needs its blank cell, or the stages
    // to its right would move one column left.
    if (!s || !s->ImprimeSerie())
        return {Td(kEspaco)};
    // A stage covered by a legal provision states it once, as tall as the grid.
    if (s->SerieAmparada()) {
        if (!primeira)
            return {};
        // Seven disciplines give a height of 10, the least number of rows; thirteen give 13.
        return {Td(QStringLiteral("<span class=\"AmparoLegalSerie\">&nbsp;%1</span>").arg(E(s->AmparoLegal())),
                   QStringLiteral("tdAmparoLegalSerie"), 0, std::max(kLinhasLontravo, m_quantidadeDisciplinas))};
    }
    QStringList celulas;
    if (l.Disciplina) {
        const bool propria = SeriePropria(s);
        const TListaDisciplinasHistorico* todas = l.Disciplina->ListaDisciplinasHistorico();
        // Goes through the entries of the row's discipline and keeps those found in the list of s.
        // Each grade found adds a cell, so the columns stay aligned as long as a stage has one
        // entry per discipline.
        for (int i = 0; i < todas->Quantidade(); ++i) {
            if (!s->ListaDisciplinasHistorico()->Contem(todas->Item(i)))
                continue;
            // The series being left shows no grade in the grid: one dash stands for it, and the
            // loop ends at the first match so that further entries add no cells.
            if (propria) {
                celulas << Td(QStringLiteral("-"));
                break;
            }
            celulas << CelulaNota(*s, todas->Item(i), kEspaco);
        }
    }
    // Reached by a row with no discipline and by one for which this stage has no entry.
    if (celulas.isEmpty())
        celulas << Td(kEspaco);
    return celulas;
}

// Gives eight rows whatever the record holds. The 7 blanks of a stage with nothing to show must
// match the number of labels in the heading.
QStringList TImpressaoHistoricoEjaLontravo::Resumo() const
{
    QStringList cabeca;
    for (const char* rotulo : {"Etapa", "Estabelecimento de Ensino", "Ano", "Cidade - UF", "DL", "CH", "Faltas"})
        cabeca << Td(QString::fromUtf8(rotulo), QStringLiteral("Etapa"));
    QStringList linhas{QStringLiteral("<table class=\"TabelaResumoSeries\">"), Tr(cabeca)};
    for (int k = 1; k <= kEtapas; ++k) {
        const TSerieHistorico* s = SerieDaEtapa(k);
        // A stage in progress has nothing to sum up yet.
        if (!s || s->ResultadoFinal() == QLatin1String("CURSANDO")) {
            linhas << Tr(Vazias(7));
            continue;
        }
        QStringList celulas;
        // The values follow the order of the labels; city and state share one cell, which makes
        // seven.
        for (const QString& valor : {E(s->NomeSerie()), E(s->NomeEscola()), E(s->Ano()),
                                     E(s->CidadeEscola()) + QStringLiteral(" -&nbsp;") + E(s->EstadoEscola()),
                                     E(s->DiasLetivos()), E(s->TotalCargaHoraria()), E(s->TotalFalta())})
            celulas << Td(kEspaco + valor);
        linhas << Tr(celulas);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// Sets two cells side by side: fixed texts on the left, the table of partial results on the right.
// That table is built apart first, so the class change touches only its own lines.
QStringList TImpressaoHistoricoEjaLontravo::Guia() const
{
    const QString aspectos = QStringLiteral(
        "Nos termos dos Artigos 37º e 38º, seus parágrafos e incisos, Lei nº 9.394, de 20 de dezembro de 1996, da "
        "Resolução CNE/CEB nº 01/2000 de 01/05/2000, do Parecer nº 11/2000 do Conselho Nacional de Educação e da "
        "Resolução CEE Nº 3.777 de\t13/05/2014.");
    // This text does not follow the series' data: it states two bimesters of 50 points, 100 in all
    // with 60 to pass, whatever number of periods the table beside it has.
    const QString criterio = QStringLiteral(
        "- Para efeito didático, o ano letivo será dividido em 02 semestres, correspondentes às etapas da avaliação "
        "obedecendo à seguinte escala de pontuação por semestre letivo:<br>&nbsp; 1º Bimestre – 50&nbsp;pontos<br> "
        "&nbsp; 2º Bimestre – 50 pontos&nbsp;&nbsp;&nbsp; <br> - Será considerado aprovado ao final do período "
        "letivo, aluno que\tobtiver:<br> I – O mínimo de 60 (sessenta) pontos em cada área de estudo ou disciplina, "
        "nas avaliações ao longo do período.<br> II – Frequência mínima de 75% (setenta e cinco por cento) do total "
        "de carga horária.");
    // Three columns per period, for grade, classes given and absences, and one for the discipline:
    // two periods give 7.
    const int largura = 3 * QuantidadePeriodos() + 1;
    // The class change below must come after LinhasGuia has added its rows. It matches the whole
    // opening tag, so a cell with further attributes keeps its class.
    QStringList transferencia{QStringLiteral("<table class=\"TabelaTransferencia\">")};
    transferencia << Tr({Td(QStringLiteral("Para fins de transferência resultados parciais apurados até: ")
                                + DataTransferencia(kEspaco),
                            QStringLiteral("TituloResultadoParcial"), largura)})
                  << CabecasGuia(QStringLiteral("Disciplina"), QStringLiteral("LabelDisciplina"),
                                 QStringLiteral("NomeBimestre"),
                                 {QStringLiteral("Nota"), QStringLiteral("Aulas<br>dadas"), QStringLiteral("Faltas")})
                  << LinhasGuia(kLinhasGuiaLontravo) << QStringLiteral("</table>");
    // The guide's rows name their discipline in this model's class.
    transferencia.replaceInStrings(QStringLiteral("<td class=\"NomeDisciplinas\">"),
                                   QStringLiteral("<td class=\"NomeDisciplina\">"));
    QStringList linhas{QStringLiteral("<table class=\"TabelaGuiaTransferencia\">"), QStringLiteral("<tr>")};
    linhas << QStringLiteral("<td class=\"tdAspectos\">") << QStringLiteral("<table class=\"TabelaApectosCriterios\">")
           << Tr({Td(QStringLiteral("Aspectos legais"), QStringLiteral("TituloAspecto"))})
           << Tr({Td(aspectos, QStringLiteral("CampoAspecto"))})
           << Tr({Td(QStringLiteral("Critério de avaliação"), QStringLiteral("Titulo"))})
           << Tr({Td(criterio, QStringLiteral("CampoCriterio"))}) << QStringLiteral("</table>") << QStringLiteral("</td>")
           << QStringLiteral("<td class=\"tdTransferencia\">") << transferencia << QStringLiteral("</td>")
           << QStringLiteral("</tr>") << QStringLiteral("</table>");
    return linhas;
}

// The signatures form a table inside a footer cell, so they are joined into one string rather than
// added as separate lines.
QStringList TImpressaoHistoricoEjaLontravo::Rodape() const
{
    return {QStringLiteral("<table class=\"TabelaRodape\">"),
            Tr({Td(QStringLiteral("Observações"), QStringLiteral("LabelObservacoes"))}),
            Tr({Td(TextoObservacoes(), QStringLiteral("CampoObservacoes"))}),
            Tr({Td(LocalData(true, QStringLiteral(", ")), QStringLiteral("CampoLocalData"))}),
            Tr({Td(QStringLiteral("<table class=\"TabelaAssinaturas\">")
                       + Tr({Td(QStringLiteral("Secretário (a)"), QStringLiteral("CampoValorAssinatura")),
                             Td(kEspaco, QStringLiteral("CampoEspaco")),
                             Td(QStringLiteral("Diretor (a)"), QStringLiteral("CampoValorAssinatura"))})
                       + QStringLiteral("</table>"),
                   QStringLiteral("CampoAssinaturas"))}),
            QStringLiteral("</table>")};
}
