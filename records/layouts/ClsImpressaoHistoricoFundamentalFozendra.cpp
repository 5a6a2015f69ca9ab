/*
 * Prints the Cafelda record in another arrangement: 22 discipline columns, its own student table
 * and grid, and a transfer guide of 12 disciplines. A TVariante carries what a variant of this
 * layout may change, such as the style sheet, the period heads, the series heading and the
 * certificate sentence. MontarHtml builds both pages, taking the school, guide and criteria blocks
 * from the base class and the student table, grid and partial-result line from here. The module of
 * the transfer series decides whether the guide speaks of school days or of classes.
 */
#include "ClsImpressaoHistoricoFundamentalFozendra.h"

#include "ClsAluno.h"
#include "EnumNacionalidade.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"
#include "UntLGControlUtils.h"

namespace {
// Limites, the grid's heads and its rows share this count. The number 26 in Grade's head includes
// it and has to be changed by hand along with it.
constexpr int kColunasFozendra = 22;
}  // namespace

// Delegates to the constructor below with a variant that sets just the style sheet and leaves the
// other fields at their defaults. The lambda lets that variant be built inside the initializer.
TImpressaoHistoricoFundamentalFozendra::TImpressaoHistoricoFundamentalFozendra(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalFozendra(impressao, std::move(opcoes), std::move(consultas),
                                             [] {
                                                 TVariante v;
                                                 v.Css = CaminhoCssHistoricoFundamentalFozendra();
                                                 return v;
                                             }())
{
}

// The base is built before m_variante, so the style sheet and periods must be read from the
// parameter and not from the member.
TImpressaoHistoricoFundamentalFozendra::TImpressaoHistoricoFundamentalFozendra(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    const TVariante& variante)
    : TImpressaoHistoricoFundamentalCafelda(impressao, std::move(opcoes), std::move(consultas), variante.Css,
                                            variante.Periodos),
      m_variante(variante)
{
}

// The 12 matches guia.Disciplinas in MontarHtml; change both together, so that the limit and the
// printed guide agree.
TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalFozendra::Limites() const
{
    TLimites l;
    l.Disciplinas = kColunasFozendra;
    l.DisciplinasTransferencia = 12;
    return l;
}

// The base keeps its own TabelaAluno and Grade private and not virtual, so this override is what
// brings the versions below into the document.
QString TImpressaoHistoricoFundamentalFozendra::MontarHtml()
{
    QStringList pagina1;
    pagina1 << ImpressaoUtils::Timbre() << TituloCurso() << TabelaEscola() << SeparacaoCabecalho() << TabelaAluno() << Grade();
    TGuia guia;
    guia.Disciplinas = 12;
    guia.Cabecalho = QStringLiteral("Atividades, Área de Estudo e Disciplinas");
    guia.LinhaTotal = false;
    guia.ClassePeriodo = m_variante.ClassePeriodo;
    const TSerieHistorico* st = SerieTransferencia();
    // The same module test is made in LinhaParcial, so the column head and the total's label name
    // the same unit. With no transfer series both fall back to classes.
    const bool moduloI = st && st->Modulo() == QLatin1String("I");
    QStringList pagina2;
    pagina2 << QStringLiteral("<table class=\"TabelaGuiaTransferencia\">") << QStringLiteral("<tr>")
            << QStringLiteral("<td class=\"tdTransferencia\">")
            << TabelaTransferencia(guia, LinhaParcial(),
                                   moduloI ? QStringLiteral("Dias<br>Letivos") : QStringLiteral("Aulas<br>Dadas"))
            << QStringLiteral("</td>") << QStringLiteral("</tr>")
            << Tr({QStringLiteral("<td class=\"SeparacaoLinhaCriterios\"></td>")}) << QStringLiteral("<tr>")
            << CelulaCriterios() << QStringLiteral("</tr>")
            << Tr({QStringLiteral("<td class=\"CampoObservacoes\"><br><strong>Observações:</strong><br>")
                   + TextoObservacoes() + QStringLiteral("</td>")})
            << QStringLiteral("</table>") << QStringLiteral("  <br>") << TabelaAssinaturasEscola();
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(pagina1, true) << Pagina(pagina2, true)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

// Four cells wide, as two label and value pairs; the certificate sentence takes the full 4.
QStringList TImpressaoHistoricoFundamentalFozendra::TabelaAluno() const
{
    const TAluno& a = Aluno();
    const TSerieHistorico* aprovada = SeriesImpressao() ? SeriesImpressao()->UltimaSerieAprovada() : nullptr;
    // With no approved series the sentence still prints, with X marks in place of the year and the
    // series. Otherwise the first two characters of the name are used: "5º ANO" gives "5º".
    const QString ano = aprovada ? E(aprovada->Ano()) : QStringLiteral("XXXX");
    const QString serie = aprovada ? E(aprovada->NomeSerie().left(2)) : QStringLiteral("XX");
    // A student from abroad shows the country of origin, one from Brazil the nationality. The
    // comparison is exact, capitals included.
    const QString origem = a.PaisOrigem() != QLatin1String("BRASIL") ? a.PaisOrigem() : EnNacionalidade::ToStr(a.Nacionalidade());
    QStringList linhas{QStringLiteral("<table class=\"DadosAluno\">"),
            Tr({Td(QStringLiteral("Aluno: "), QStringLiteral("LabelAluno")),
                Td(E(Historico().NomeAluno()), QStringLiteral("ValorCampoAluno")),
                Td(QStringLiteral("Data de nascimento: "), QStringLiteral("LabelDataNasc")),
                Td(Data(a.DataNascimento()), QStringLiteral("ValorCampoDataNasc"))}),
            Tr({Td(QStringLiteral("Pai: "), QStringLiteral("LabelPai")), Td(E(a.NomePai()), QStringLiteral("ValorCampoPai")),
                Td(QStringLiteral("Naturalidade: "), QStringLiteral("LabelNaturalidade")),
                Td(E(a.Naturalidade() + QStringLiteral(" - ") + a.UFNaturalidade()), QStringLiteral("ValorCampoNaturalidade"))}),
            Tr({Td(QStringLiteral("Mãe: "), QStringLiteral("LabelMae")), Td(E(a.NomeMae()), QStringLiteral("ValorCampoMae")),
                Td(QStringLiteral("Nacionalidade/País origem: "), QStringLiteral("LabelNacionalidade")),
                Td(E(origem), QStringLiteral("ValorCampoNacionalidade"))})};
    // The three texts go into one arg call, which replaces the markers in a single pass, so a
    // percent sign and digit inside a course name is not taken for a marker.
    if (m_variante.Certificado)
        linhas << Tr({Td(QStringLiteral("Concluiu no ano letivo de %1 a(o) %2 série/ano do %3 nos termos da Lei nº 9394/96 e "
                                  "Resolução CME nº.038/2015.")
                       .arg(ano, serie, E(ControlUtils::CapitalizarTitulo(Historico().NomeCurso()))),
                   QStringLiteral("Certificado"), 4)});
    linhas << QStringLiteral("</table>");
    return linhas;
}

// The head's 26 columns are 22 disciplines, three totals and the final result. The series cell
// beside them is 2 wide and 2 high, covering the name and label columns over both head rows.
QStringList TImpressaoHistoricoFundamentalFozendra::Grade() const
{
    const TGeometria g = Geometria();
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr({Td(m_variante.CabecaSeries, QStringLiteral("AnoSerieEscolar"), 2, 2),
                  Td(QStringLiteral("Áreas de Conhecimento / Componente Curricular"), QStringLiteral("Areas"), 26)},
                 QStringLiteral("CabecalhoSeries"));
    QStringList cabecas;
    for (int i = 0; i < kColunasFozendra; ++i)
        cabecas << Td(QStringLiteral("<span class=\"NomeDisciplina\">%1</span>")
                          .arg(i < DisciplinasImpressao().size() ? E(DisciplinasImpressao().at(i)) : kEspaco),
                      QStringLiteral("tdDisciplina"));
    for (const char* total : {"TOTAL DE FALTAS", "CARGA HORÁRIA", "DIAS LETIVOS"})
        cabecas << Td(QStringLiteral("<span class=\"LabelTotais\">%1</span>").arg(QString::fromUtf8(total)),
                      QStringLiteral("tdTotais"));
    cabecas << Td(QStringLiteral("RESULTADO FINAL"), QStringLiteral("ResultadoFinal"));
    linhas << Tr(cabecas, QStringLiteral("CabecalhoSeries"));

    // A plain block has two rows, grades and school, so the name cell is 2 high. A detailed block
    // adds the workload and absence rows, which makes it 4; its totals and result are 3 high,
    // stopping above the school row.
    for (int k = 0; k < g.Linhas; ++k) {
        const int ordem = g.Ordem(k);
        const TSerieHistorico* s = SeriePorOrdem(ordem);
        const bool detalhe = ordem > g.OrdemDetalhe;
        const QString nome = s ? E(s->NomeSerie()) + QStringLiteral("<br>") + E(s->Ano()) : kEspaco;
        QStringList celulas{Td(nome, QStringLiteral("NomeSerie"), 0, detalhe ? 4 : 2),
                            Td(QStringLiteral("Nota"), QStringLiteral("LabelNota"))};
        celulas << CelulasDisciplinas(s, DisciplinasImpressao(), kColunasFozendra, EnValorDisciplina::Nota, TextoSemNota(),
                                      TextoSemNota());
        const bool propria = SeriePropria(s);
        // An absent series still yields three values, so the row keeps its width. Blank is chosen
        // before the dash: no series gives a space, the transfer's own series a dash.
        for (const QString& valor : s ? QStringList{s->TotalFalta(), s->TotalCargaHoraria(), s->DiasLetivos()}
                                      : QStringList{QString(), QString(), QString()})
            celulas << Td(!s ? kEspaco : propria ? QStringLiteral("-") : Ou(valor, QStringLiteral("-")), QString(), 0,
                          detalhe ? 3 : 0);
        celulas << Td(TextoResultado(s), QStringLiteral("Negrito"), 0, detalhe ? 3 : 0);
        linhas << Tr(celulas);
        if (detalhe)
            linhas << LinhasDetalhe(s, kColunasFozendra, 0);
        linhas << LinhaEscola(s, 6);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// MontarHtml passes this line to TabelaTransferencia for the guide's head. Without a transfer
// series the label stays and both values are blank.
QString TImpressaoHistoricoFundamentalFozendra::LinhaParcial() const
{
    // With a transfer series the total shows even when it is 0, and the
    // percentage then reads "0".
    const TSerieHistorico* st = SerieTransferencia();
    if (!st)
        return TextoParcial(QStringLiteral("Total de Aulas:"), kEspaco, kEspaco);
    const int total = TotalTransferencia();
    // TotalTransferencia gives 0 for text that is not a whole number, so the test also guards the
    // division. With 8 absences in a total of 160 the result is 5 percent.
    const QString percentual = total > 0 ? MorUtils::FormatarNumero(2, Inteiro(st->TotalFalta()) * 100.0 / total)
                                               + QStringLiteral("%")
                                         : QStringLiteral("0");
    return TextoParcial(st->Modulo() == QLatin1String("I") ? QStringLiteral("Total de Dias Letivos:")
                                                           : QStringLiteral("Total de Aulas:"),
                        QString::number(total), percentual);
}
