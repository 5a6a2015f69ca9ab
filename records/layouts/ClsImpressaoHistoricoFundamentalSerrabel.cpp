/*
 * Builds the two-page record for elementary courses of eight or nine years from one
 * implementation. The two public constructors differ only in the variant they pass: stylesheet,
 * number of columns, headings, ordinal sign, order-zero flag, line breaks and article. The
 * protected constructor stores it and loads the tree of knowledge areas, whose shape decides how
 * many columns the grid's left side needs. MontarHtml then assembles the pages, and the grid, its
 * totals and the summary all find a column's series through SerieDaColuna.
 */
#include "ClsImpressaoHistoricoFundamentalSerrabel.h"

#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
// Three things depend on this number together: the rows of the grid's body, the height of the
// legal-provision cells that run down it, and the discipline limit given by Limites.
constexpr int kLinhasSerrabel = 20;
// Shared by Limites and Guia, so the limit on transfer disciplines and the rows of the guide
// cannot drift apart.
constexpr int kLinhasGuiaSerrabel = 17;

TLayoutHistorico::TConfiguracao ConfiguracaoSerrabel(const QString& css)
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = css;
    // Without the student's series the guide has no period to head.
    c.PeriodosPadrao = 0;
    c.UsaDisciplinasImpressao = false;
    return c;
}
}  // namespace

TImpressaoHistoricoFundamental8Serrabel::TImpressaoHistoricoFundamental8Serrabel(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamental8Serrabel(
          impressao, std::move(opcoes), std::move(consultas),
          TVariante{CaminhoCssHistoricoFundamentalSerrabel8Anos(), 8, QStringLiteral("ENSINO FUNDAMENTAL DE 08 ANOS"),
                    QStringLiteral("SÉRIES / PONTUAÇÃO"), QStringLiteral("ª"), true, 2, QStringLiteral("a")})
{
}

// The base is built before m_variante, so the stylesheet path is read from the parameter while it
// is still intact; only afterwards is the variant moved into the member.
TImpressaoHistoricoFundamental8Serrabel::TImpressaoHistoricoFundamental8Serrabel(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    TVariante variante)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), ConfiguracaoSerrabel(variante.Css)),
      m_variante(std::move(variante))
{
    m_areas = AreasImpressao();
    m_quantidadeDisciplinas = m_areas->QuantidadeDisciplinas();
    m_possuiItens = m_areas->PossuiItensAreaConhecimento();
    // Columns of the area heading: 3 when the areas have items, 2 when there are areas without
    // items, 1 when there are no areas. Grade and Totais add one for the discipline, giving a left
    // side of 4, 3 or 2 columns, which includes the narrow legal-provision column.
    m_colunasArea = m_areas->PossuiAreasConhecimento() ? (m_possuiItens ? 3 : 2) : 1;
}

TImpressaoHistoricoFundamental8Serrabel::~TImpressaoHistoricoFundamental8Serrabel() = default;

// Reuses the eight-year class whole. The variant's Colunas of 9 is enough to widen the header,
// body, totals and summary, since their loops all run up to it.
TImpressaoHistoricoFundamental9Serrabel::TImpressaoHistoricoFundamental9Serrabel(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamental8Serrabel(
          impressao, std::move(opcoes), std::move(consultas),
          TVariante{CaminhoCssHistoricoFundamentalSerrabel9Anos(), 9, QStringLiteral("ENSINO FUNDAMENTAL DE 09 ANOS"),
                    QStringLiteral("ANOS / PONTUAÇÃO"), QStringLiteral("º"), false, 1, QStringLiteral("o")})
{
}

TLayoutHistorico::TLimites TImpressaoHistoricoFundamental8Serrabel::Limites() const
{
    TLimites l;
    l.OrdemZero = m_variante.RecusaOrdemZero;
    // The highest order and the number of series both follow the variant, 8 or 9, so the limits
    // match the columns drawn.
    l.OrdemMaxima = m_variante.Colunas;
    l.Series = m_variante.Colunas;
    l.Disciplinas = kLinhasSerrabel;
    l.DisciplinasTransferencia = kLinhasGuiaSerrabel;
    return l;
}

// Column 1 is the series of order 1 when the history shows its first series, and of order 2
// otherwise. The result can be null for a column the student has no series for.
const TSerieHistorico* TImpressaoHistoricoFundamental8Serrabel::SerieDaColuna(int coluna) const
{
    return SeriePorOrdem(Historico().ExibirPrimeiraSerie() ? coluna : coluna + 1);
}

bool TImpressaoHistoricoFundamental8Serrabel::Propria(const TSerieHistorico* serie) const
{
    return SeriePropria(serie);
}

QString TImpressaoHistoricoFundamental8Serrabel::Rotulo(int coluna) const
{
    return QString::number(coluna) + m_variante.Ordinal;
}

QStringList TImpressaoHistoricoFundamental8Serrabel::Quebras() const
{
    // Builds a list holding the break repeated: two for the eight-year variant and one for the
    // nine-year variant, whose summary has one row more on the same page.
    return QStringList(m_variante.Quebras, QStringLiteral("<br>"));
}

QString TImpressaoHistoricoFundamental8Serrabel::MontarHtml()
{
    QStringList p1;
    // Lines are printed in the order they are inserted. Quebras comes both before and after the
    // grid, so the variant's number of breaks counts twice on this page.
    p1 << ImpressaoUtils::Timbre() << QStringLiteral("<div class=\"Titulo\">")
       << QStringLiteral("  <h1>HISTÓRICO ESCOLAR</h1>") << QStringLiteral("  <h2>%1</h2>").arg(m_variante.Subtitulo)
       << QStringLiteral("</div>") << QStringLiteral("<br>") << TabelaEscolaUnidade() << SeparacaoCabecalho()
       << QStringLiteral("<table class=\"DadosAluno\">") << LinhasAlunoFiliacao() << QStringLiteral("</table>")
       << Quebras() << Grade() << Quebras() << Resumo();
    QStringList p2{QStringLiteral("<br>")};
    p2 << Guia() << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaCriteriosObservacoes()
       << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaAssinaturasEscola();
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(p1, false) << Pagina(p2, false)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoFundamental8Serrabel::Grade() const
{
    QStringList cabeca;
    // Without areas one heading two columns wide serves both areas and disciplines. Otherwise the
    // area heading takes m_colunasArea columns and the discipline heading one more. In both cases
    // the width is m_colunasArea + 1, as the total rows expect.
    if (m_colunasArea == 1)
        cabeca << Td(QStringLiteral("Áreas de Conhecimento /<br> Componente Curricular"),
                     QStringLiteral("LabelAreasConhecimento"), 2, 2);
    else
        cabeca << Td(QStringLiteral("Áreas de Conhecimento"), QStringLiteral("LabelAreasConhecimento"), m_colunasArea, 2)
               << Td(QStringLiteral("Componentes<br>Curriculares"), QStringLiteral("LabelAreasConhecimento"), 0, 2);
    cabeca << Td(m_variante.CabecaSeries, QStringLiteral("LabelNomeSerie"), m_variante.Colunas);
    // This second header row holds only the series labels, because the headings to the left are
    // two rows tall.
    QStringList rotulos;
    for (int c = 1; c <= m_variante.Colunas; ++c)
        rotulos << Td(Rotulo(c), QStringLiteral("NomeSerie"));
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr(cabeca, QStringLiteral("CabecalhoSeries")) << Tr(rotulos) << CorpoGrade() << Totais()
           << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamental8Serrabel::CorpoGrade() const
{
    // Always 20 rows: the tree's, then blank ones.
    const QList<TLinhaArvore> corpo = LinhasArvore(*m_areas, kLinhasSerrabel);
    QStringList linhas;
    for (int r = 0; r < corpo.size(); ++r) {
        QStringList celulas;
        // The legal notice is written in the first row alone and reaches down all 20. Repeating it
        // in later rows would push their cells one column to the right.
        if (r == 0)
            celulas << Td(QStringLiteral("<span class=\"AmparoLegal\">Amparo Legal: Lei n° 9394/1996 de 20/12/1996</span>"),
                          QStringLiteral("tdAmparoLegal"), 0, kLinhasSerrabel);
        celulas << CelulasArvore(corpo.at(r), m_possuiItens, false);
        // Tells CelulasSerie whether this is the first row, the one place where a series covered
        // by a legal provision may open its tall cell.
        for (int c = 1; c <= m_variante.Colunas; ++c)
            celulas << CelulasSerie(SerieDaColuna(c), corpo.at(r), r == 0);
        linhas << Tr(celulas);
    }
    return linhas;
}

// Gives the cells of one series in one row of the tree. The tests run from the whole column to the
// single grade: no printable series, legal provision, row without a discipline, the transfer's own
// series, and only then the grades. Moving the discipline test ahead of the provision would lose
// the tall cell when the first row has no discipline.
QStringList TImpressaoHistoricoFundamental8Serrabel::CelulasSerie(const TSerieHistorico* s, const TLinhaArvore& l,
                                                                  bool primeira) const
{
    if (!s || !s->ImprimeSerie())
        return {Td(kEspaco)};
    // A series covered by a legal provision states it once, as tall as the grid.
    if (s->SerieAmparada()) {
        // An empty list is deliberate here: the cell opened in the first row already fills this
        // column, and even a blank one would shift the series to its right.
        if (!primeira)
            return {};
        return {Td(QStringLiteral("<span class=\"AmparoLegal\">&nbsp;%1</span>").arg(E(s->AmparoLegal())),
                   QStringLiteral("tdAmparoLegal"), 0, kLinhasSerrabel)};
    }
    if (!l.Disciplina)
        return {Td(kEspaco)};
    if (Propria(s))
        return {Td(QStringLiteral("-"))};
    QStringList celulas;
    // A row of the tree may stand for several disciplines of the history. Those that this series
    // also contains give the grade, and the rest are passed over.
    const TListaDisciplinasHistorico* todas = l.Disciplina->ListaDisciplinasHistorico();
    for (int i = 0; i < todas->Quantidade(); ++i)
        if (s->ListaDisciplinasHistorico()->Contem(todas->Item(i)))
            celulas << CelulaNota(*s, todas->Item(i), TextoSemNota());
    // No discipline of the row belongs to this series, so a text cell is added to keep the column
    // filled.
    if (celulas.isEmpty())
        celulas << Td(TextoSemNota());
    return celulas;
}

QStringList TImpressaoHistoricoFundamental8Serrabel::Totais() const
{
    // Each entry joins a label, its CSS classes and the function that reads the value, so a new
    // total needs only a new entry. The last function captures this because it calls a member. It
    // cuts the result to three letters before the text goes to E, so the cut counts letters of the
    // result itself.
    const struct {
        const char* Rotulo;
        const char* ClasseRotulo;
        const char* Classe;
        std::function<QString(const TSerieHistorico&)> Valor;
        bool Propria;  // the transfer's own series shows it too
    } totais[] = {
        {"Total da Carga Horária Anual", "LabelTotalCargaHorariaAnual", "TotalCargaHorariaAnual",
         [](const TSerieHistorico& s) { return Ou(s.TotalCargaHoraria(), QStringLiteral("-")); }, false},
        {"Total de Dias Letivos", "LabelTotalDiasLetivos", "TotalDiasLetivos",
         [](const TSerieHistorico& s) { return E(s.DiasLetivos()); }, false},
        {"Total de Faltas Anual", "LabelTotalFaltasAnual", "TotalFaltasAnual",
         [](const TSerieHistorico& s) { return Ou(s.TotalFalta(), QStringLiteral("-")); }, false},
        // Three letters: "APROVADO" reads "APR".
        {"Resultado Final", "LabelResultadoFinal", "ResultadoFinal",
         [this](const TSerieHistorico& s) { return E(ResultadoSemEscape(&s, true).left(3)); }, true},
    };
    QStringList linhas;
    for (const auto& total : totais) {
        // The label covers the whole left side of the grid, so the first value falls under the
        // first series.
        QStringList celulas{Td(QString::fromUtf8(total.Rotulo), QLatin1String(total.ClasseRotulo), m_colunasArea + 1)};
        for (int c = 1; c <= m_variante.Colunas; ++c) {
            const TSerieHistorico* s = SerieDaColuna(c);
            // The null test must come first, since Valor takes the series by reference. For the
            // transfer's own series the three annual totals give a dash, as the year is not
            // complete, while the final result, marked true, is still read from it.
            const QString valor = !s ? kEspaco : Propria(s) && !total.Propria ? QStringLiteral("-") : total.Valor(*s);
            celulas << Td(valor, QLatin1String(total.Classe));
        }
        linhas << Tr(celulas);
    }
    return linhas;
}

QStringList TImpressaoHistoricoFundamental8Serrabel::Resumo() const
{
    QStringList linhas{QStringLiteral("<table class=\"TabelaResumoSeries\">")};
    linhas << Tr({Td(QStringLiteral("ANOS"), QStringLiteral("LabelAnos")), Td(QStringLiteral("ANO"), QStringLiteral("LabelAno")),
                  Td(QStringLiteral("DIAS LETIVOS"), QStringLiteral("LabelDiasLetivos")),
                  Td(QStringLiteral("UNIDADE ESCOLAR"), QStringLiteral("LabelEscola")),
                  Td(QStringLiteral("MUNICÍPIO"), QStringLiteral("LabelMunicipio")), Td(QStringLiteral("UF"), QStringLiteral("LabelUF"))});
    for (int c = 1; c <= m_variante.Colunas; ++c) {
        const TSerieHistorico* s = SerieDaColuna(c);
        QStringList celulas{Td(Rotulo(c), QStringLiteral("Anos"))};
        // A column without a series keeps its labelled row, followed by five blanks that match the
        // five headings after the first, so an eight-year record lists eight rows in any case.
        if (!s)
            celulas << Vazias(5);
        else
            celulas << Td(E(s->Ano())) << Td(E(s->DiasLetivos())) << Td(E(s->NomeEscola()), QStringLiteral("Escola"))
                    << Td(E(s->CidadeEscola()), QStringLiteral("Municipio")) << Td(E(s->EstadoEscola()));
        linhas << Tr(celulas);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamental8Serrabel::Guia() const
{
    // Decides between a filled guide and a blank form. Without a transfer series the name and date
    // become underscores to write on and the totals stay blank. With one, the underscores given to
    // DataTransferencia are its fallback text.
    const TSerieHistorico* st = SerieTransferencia();
    const QString serie = st ? E(st->NomeSerie()) : QStringLiteral("______");
    const QString data = st ? DataTransferencia(QStringLiteral("______")) : QStringLiteral("__/__/____");
    const QString carga = st ? Ou(st->TotalCargaHoraria(), QStringLiteral("-")) : kEspaco;
    const QString faltas = st ? Ou(st->TotalFalta(), QStringLiteral("-")) : kEspaco;
    QStringList linhas{QStringLiteral("<table class=\"TabelaGuiaTransferencia\">")};
    linhas << Tr({Td(QStringLiteral("GUIA DE TRANSFERÊNCIA"), QStringLiteral("LabelGuia"), 2)})
           << Tr({Td(QStringLiteral("O (a) aluno (a) está cursando %1 <strong>").arg(m_variante.ArtigoGuia) + serie
                         + QStringLiteral("</strong> do Ensino Fundamental e até a data <strong>") + data
                         + QStringLiteral(" </strong> foram apurados, parcialmente, os seguintes resultados: "),
                     QStringLiteral("Descricao"), 2)})
           << Tr({Td(QStringLiteral("Total da Carga Horária: <strong>%1</strong>").arg(carga), QStringLiteral("Totais")),
                  Td(QStringLiteral("Total de Faltas: <strong>%1</strong>").arg(faltas), QStringLiteral("Totais"))})
           << QStringLiteral("<tr><td colspan=\"2\"><div>") << QStringLiteral("<table class=\"TabelaTransferencias\">")
           << CabecasGuia(QStringLiteral("Componentes Curriculares"), QStringLiteral("ComponentesCurriculares"),
                          QStringLiteral("NomeBimestres"),
                          {QStringLiteral("Notas"), QStringLiteral("Aulas<br>Dadas"), QStringLiteral("Faltas")})
           << LinhasGuia(kLinhasGuiaSerrabel) << QStringLiteral("</table>") << QStringLiteral("</div></td></tr>")
           << QStringLiteral("</table>");
    return linhas;
}
