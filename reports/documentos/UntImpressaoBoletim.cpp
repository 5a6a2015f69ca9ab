/*
 * Builds report cards as one HTML document, with sheets of one, two or four cards, and hands it to
 * the printed-document base. Codes go in through the constructor, Carregar turns them into cards
 * once through the reader callback, ValidarParametros refuses a print with no usable card, and
 * MontarHtml lays the cards out. The chosen format decides the cards per sheet, the rows of the
 * grade table, the stylesheet and whether signatures or a chart appear. The chart comes from a
 * provider installed for the whole process; its absence or failure never stops the card.
 */
#include "UntImpressaoBoletim.h"

#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"
#include "UntExcecoesRelatorios.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Short name for the escaping used on the names and texts put into the markup, so that a character
// such as & or < in them is printed and not read as a tag.
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// A count, or a blank cell's space below 0.
QString Numero(int valor)
{
    return valor < 0 ? QStringLiteral("&nbsp;") : QString::number(valor);
}

// The grade text as a number: the database's point or the user's comma.
bool LerNota(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    const int ponto = int(t.indexOf(QLatin1Char('.')));
    if (ponto >= 0 && !t.contains(QLatin1Char(',')))
        t[ponto] = QLatin1Char(',');
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

// The holder is a static inside a function, so it exists from the first call on, whichever of
// Instalar and Atual comes first. It starts out empty.
std::shared_ptr<IGraficoBoletim>& GraficoInstalado()
{
    static std::shared_ptr<IGraficoBoletim> grafico;
    return grafico;
}

const QString kTituloGrafico =
    QStringLiteral("  <div class=\"Titulo\">GRÁFICO COMPARATIVO DO DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA</div>");

}  // namespace

// Replaces any provider installed before; a null pointer leaves the cards without charts.
void GraficoBoletim::Instalar(std::shared_ptr<IGraficoBoletim> grafico)
{
    GraficoInstalado() = std::move(grafico);
}

// Returns a shared copy, so the provider stays alive for the caller even if another is installed
// meanwhile. The result may be null and has to be tested.
std::shared_ptr<IGraficoBoletim> GraficoBoletim::Atual()
{
    return GraficoInstalado();
}

// A positive student code wins over the list: the list then becomes that one code and the log
// names the student. With 0 the list is used as given and the log speaks of students in general.
// No card is read yet.
TImpressaoBoletim::TImpressaoBoletim(EnFormatosImpressaoBoletim::Valores formato, qint64 codigoAluno,
                                     const QList<qint64>& alunos, bool destacar, TLeitorCartao ler)
    : TDocumentoImpresso(QStringLiteral("Boletins | Velkor +")),
      m_formato(formato),
      m_codigoAluno(codigoAluno),
      m_alunos(codigoAluno > 0 ? QList<qint64>{codigoAluno} : alunos),
      m_destacar(destacar),
      m_ler(std::move(ler))
{
    SetTextoLog(codigoAluno > 0 ? QStringLiteral("IMPRESSÃO DO BOLETIM DO ALUNO Nº %1.").arg(codigoAluno)
                                : QStringLiteral("IMPRESSÃO DO BOLETIM DOS ALUNOS"));
}

TImpressaoBoletim::~TImpressaoBoletim() = default;

// Reads the cards on the first call and does nothing on later ones, so validation and page
// building can both call it without reading twice.
void TImpressaoBoletim::Carregar()
{
    if (m_carregado)
        return;
    m_carregado = true;
    // Codes for which the reader returns null are skipped, as are all codes when there is no
    // reader. There may thus be fewer cards than codes, and the layout has to count cards.
    for (const qint64 codigo : m_alunos)
        if (std::unique_ptr<TCartaoBoletim> cartao = m_ler ? m_ler(codigo) : nullptr)
            m_cartoes.push_back(std::move(cartao));
}

// Loads first, because both checks look at the cards. A batch fails only when no card at all came
// back; a single student fails when there is no card or when the card has no class. The caller
// tells the cases apart by exception type.
void TImpressaoBoletim::ValidarParametros()
{
    Carregar();
    if (m_codigoAluno <= 0 && m_cartoes.empty())
        throw TurmaSemAlunosException(QString());
    if (m_codigoAluno > 0 && (m_cartoes.empty() || m_cartoes.front()->CodigoTurma <= 0))
        throw AlunoNaoMatriculadoException(QString());
}

// The fixed number of rows in the grade table, blank ones included, so that cards of one format
// have the same height however few disciplines they have.
int TImpressaoBoletim::LinhasTabela() const
{
    return m_formato == EnFormatosImpressaoBoletim::UmPorPagina ? 24 : 14;
}

// Cards divided by cards per sheet, rounded up: 5 cards need (5 + 1) / 2 = 3 sheets at two per
// sheet and (5 + 3) / 4 = 2 at four. No cards give 0 sheets.
int TImpressaoBoletim::Folhas() const
{
    const int n = int(m_cartoes.size());
    switch (m_formato) {
    case EnFormatosImpressaoBoletim::DoisPorPagina:
        return (n + 1) / 2;
    case EnFormatosImpressaoBoletim::QuatroPorPaginaPaisagem:
        return (n + 3) / 4;
    default:
        return n;
    }
}

// Whether a result is printed in the highlighted style. With highlighting turned off it is false
// for every result, so callers need not test the setting themselves.
bool TImpressaoBoletim::Ruim(EnResultado::Valores resultado) const
{
    return m_destacar && (resultado == EnResultado::Reprovado || resultado == EnResultado::Retido ||
                          resultado == EnResultado::ReprovadoFrequencia);
}

// One grade cell. Concept grades are printed as text and leave at once; numeric ones pass through
// the special values -2 and -1 before being formatted and compared with limite. The tests must
// stay in this order, or the special values would be printed as low grades.
QString TImpressaoBoletim::CelulaNota(const QString& texto, const QString& conceito, int decimais, double limite,
                                      EnTipoAvaliacao::Valores avaliacao) const
{
    // For a concept, "-1" means a blank cell and anything else is printed as written. The limit
    // plays no part.
    if (avaliacao == EnTipoAvaliacao::AvalConceito)
        return conceito == QLatin1String("-1") ? QStringLiteral("<td class=\"Nota\">&nbsp;</td>")
                                               : QStringLiteral("<td class=\"Nota\">%1</td>").arg(E(conceito));
    double valor = 0;
    const bool numero = LerNota(texto, valor);
    // Exempt and not informed, in whatever form the text has them.
    if (texto == QLatin1String("-2") || (numero && valor == -2))
        return QStringLiteral("<td class=\"Nota\">-</td>");
    if (texto == QLatin1String("-1") || (numero && valor == -1))
        return QStringLiteral("<td class=\"Nota\">&nbsp;</td>");
    const QString escrito = MorUtils::FormatarNumero(decimais, numero ? valor : 0);
    // The comparison is strict and uses the unrounded value: with a limit of 6, a 5.5 is
    // highlighted and a 6 is not. Text that is not a number counts as 0, here and in the formatted
    // grade.
    const bool abaixo = m_destacar && (numero ? valor : 0) < limite;
    return QStringLiteral("<td class=\"%1\">%2</td>")
        .arg(abaixo ? QStringLiteral("NotaAbaixoMedia") : QStringLiteral("Nota"), escrito);
}

QString TImpressaoBoletim::CelulaResultado(const TCartaoBoletim& c, EnResultado::Valores resultado) const
{
    // A final result that ends the year overrides every discipline's own.
    using namespace EnResultado;
    const Valores f = c.ResultadoFinal;
    if (f == Promovido || f == Retido || f == Transferido || f == Evadido || f == Desistente)
        resultado = f;
    // Tested after the override, so a discipline still in progress prints the final result once
    // the year has ended with one of those above, and a blank otherwise.
    if (resultado == Cursando)
        return QStringLiteral("<td class=\"Resultado\">&nbsp;</td>");
    // The description comes from the card, which can word a result in its own way, while the style
    // depends on the result itself.
    return QStringLiteral("<td class=\"%1\">%2</td>")
        .arg(Ruim(resultado) ? QStringLiteral("ResultadoRuim") : QStringLiteral("Resultado"),
             E(c.DescricaoResultado(resultado)));
}

QStringList TImpressaoBoletim::Cabecalho(const TCartaoBoletim& c) const
{
    // The value is appended after the arg calls and not passed to them, so a "%1" inside a name is
    // never taken for a placeholder. The label is given as UTF-8 because of its accents.
    const auto celula = [](const char* classe, const char* rotulo, const char* classeValor, const QString& valor) {
        return QStringLiteral("        <td class=\"%1\"><span class=\"LabelCabecalho\">%2</span><span class=\"%3\">")
                   .arg(QLatin1String(classe), QString::fromUtf8(rotulo), QLatin1String(classeValor)) +
               E(valor) + QStringLiteral("</span></td>");
    };
    // Two table rows of four cells each. The second row reuses the first row's cell classes, which
    // keeps the columns aligned.
    return {QStringLiteral("  <div class=\"Titulo\">BOLETIM ESCOLAR - ") + E(c.NomeCurso) + QStringLiteral("</div>"),
            QStringLiteral("    <table class=\"CabecalhoBoletim\">"),
            QStringLiteral("      <tr>"),
            celula("Escola", "Escola: ", "DadoCabecalho", c.NomeEscola),
            celula("AtoCriacao", "Ato criação: ", "DadoCabecalho", c.AtoCriacao),
            celula("Serie", "Série: ", "DadoCabecalho", c.NomeSerie),
            celula("Ano", "Ano: ", "DadoCabecalho", c.Ano),
            QStringLiteral("      </tr>"),
            QStringLiteral("      <tr>"),
            celula("Escola", "Aluno: ", "NomeAluno", c.NomeAluno),
            celula("AtoCriacao", "Data nasc.: ", "DadoCabecalho",
                   c.Nascimento.Definida() ? c.Nascimento.ParaQDate().toString(QStringLiteral("dd/MM/yyyy")) : QString()),
            celula("Serie", "Turma: ", "DadoCabecalho", c.NomeTurma),
            celula("Ano", "Turno: ", "DadoCabecalho", c.Turno),
            QStringLiteral("      </tr>"),
            QStringLiteral("    </table>")};
}

// The grade table: three header rows, then a fixed number of body rows. Header, discipline rows
// and blank rows each write the columns on their own, so a new column has to be added to all
// three.
QStringList TImpressaoBoletim::TabelaNotas(const TCartaoBoletim& c) const
{
    // Normal periods get three columns each and recovery periods one, in separate places of the
    // table, so they are split here. Each group keeps the order of the card.
    QList<TPeriodoBoletim> normais, recuperacoes;
    for (const TPeriodoBoletim& p : c.Periodos)
        (p.Tipo == EnTipoPeriodoLetivo::Normal ? normais : recuperacoes).append(p);
    const QString resultados = QStringLiteral("      <td class=\"CabecalhoColunaResultados\" rowspan=\"3\"><span "
                                              "class=\"Media\">%1</span></td>");
    // The heading over the normal periods spans grade, classes given and absences for each: 4
    // periods give a span of 12. The other headings span the three header rows instead.
    QStringList l{QStringLiteral("  <table class=\"TabelaBoletim\">"), QStringLiteral("    <tr>"),
                  QStringLiteral("      <td class=\"CabecalhoColunaDisciplina\" rowspan=\"3\">Áreas de conhecimento / "
                                 "Componente curricular</td>"),
                  QStringLiteral("      <td class=\"CabecalhoColunaAproveitamento\" colspan=\"%1\">Avaliação do "
                                 "aproveitamento escolar</td>")
                      .arg(3 * normais.size()),
                  resultados.arg(QStringLiteral("Média"))};
    // A single recovery has no number; with two or more they are numbered from 1, "1ª
    // Recuperação", "2ª Recuperação". With none, the loop's condition is false at once and no
    // column is written.
    if (recuperacoes.size() == 1)
        l << resultados.arg(QStringLiteral("Recuperação"));
    else
        for (int k = 1; k <= recuperacoes.size() && recuperacoes.size() > 1; ++k)
            l << resultados.arg(QStringLiteral("%1ª Recuperação").arg(k));
    l << resultados.arg(QStringLiteral("Média final")) << resultados.arg(QStringLiteral("Total de faltas"))
      << QStringLiteral("      <td class=\"CabecalhoColunaResultadoFinal\" rowspan=\"3\"><span class=\"Media\">"
                        "Resultado final</span></td>")
      << QStringLiteral("    </tr>") << QStringLiteral("    <tr>");
    for (const TPeriodoBoletim& p : normais)
        l << QStringLiteral("<td class=\"CabecalhoColunaBimestre\" colspan=\"3\">") + E(p.Nome) + QStringLiteral("</td>");
    l << QStringLiteral("    </tr>") << QStringLiteral("    <tr>");
    for (int i = 0; i < normais.size(); ++i)
        l << QStringLiteral("<td class=\"CabecalhoColunaNotas\">Nota</td>")
          << QStringLiteral("<td class=\"CabecalhoColunaAulas\">Aulas dadas</td>")
          << QStringLiteral("<td class=\"CabecalhoColunaFaltas\">Faltas</td>");
    l << QStringLiteral("    </tr>");

    // The figures of one discipline in one period, found by both codes; the first match is
    // returned as a copy. Without a match a default-constructed record comes back, so the caller
    // still writes its cells and the row keeps its width.
    const auto figuras = [&c](int periodo, int disciplina) {
        for (const TInfoPeriodoLetivo& n : c.Notas)
            if (n.CodigoPeriodoLetivo == periodo && n.CodigoDisciplina == disciplina)
                return n;
        return TInfoPeriodoLetivo{};
    };
    // Rows past the last discipline are filled with blanks: 9 disciplines in a table of 14 rows
    // leave 5 blank ones.
    for (int i = 0; i < LinhasTabela(); ++i) {
        l << QStringLiteral("<tr>");
        if (i < c.Disciplinas.size()) {
            const TInfoDisciplina& d = c.Disciplinas[i];
            l << QStringLiteral("  <td class=\"Disciplina\">") + E(d.NomeDisciplina) + QStringLiteral("</td>");
            for (const TPeriodoBoletim& p : normais) {
                const TInfoPeriodoLetivo n = figuras(p.Codigo, d.CodigoDisciplina);
                // In a normal period the grade is compared with that period's own average; the
                // averages and recoveries further on are compared with the card's pass mark.
                l << CelulaNota(n.Nota, n.Conceito, c.CasasDecimais, n.MediaPeriodo, n.TipoAvaliacao)
                  << QStringLiteral("<td class=\"AulasDadas\">%1</td>").arg(Numero(n.AulasDadas))
                  << QStringLiteral("<td class=\"Faltas\">%1</td>").arg(Numero(n.Faltas));
            }
            // The average is passed as both text and concept, since a discipline has one field for
            // either kind and TipoAvaliacao decides how it is read.
            l << CelulaNota(d.Media, d.Media, c.CasasDecimais, c.MinimoAprovacao, d.TipoAvaliacao);
            for (const TPeriodoBoletim& p : recuperacoes) {
                const TInfoPeriodoLetivo n = figuras(p.Codigo, d.CodigoDisciplina);
                l << CelulaNota(n.Nota, n.Conceito, c.CasasDecimais, c.MinimoAprovacao, n.TipoAvaliacao);
            }
            l << CelulaNota(d.MediaFinal, d.MediaFinal, c.CasasDecimais, c.MinimoAprovacao, d.TipoAvaliacao)
              << QStringLiteral("<td class=\"Faltas\">%1</td>").arg(Numero(d.TotalFaltas))
              << CelulaResultado(c, d.Resultado);
        } else {
            l << QStringLiteral("  <td class=\"Disciplina\">&nbsp;</td>");
            for (int k = 0; k < normais.size(); ++k)
                l << QStringLiteral("  <td class=\"Nota\">&nbsp;</td>") << QStringLiteral("  <td class=\"AulasDadas\">&nbsp;</td>")
                  << QStringLiteral("  <td class=\"Faltas\">&nbsp;</td>");
            // The 2 stands for the average and the final average, which are there with or without
            // recoveries. With 1 recovery, 3 cells are written, matching a filled row.
            for (int k = 0; k < recuperacoes.size() + 2; ++k)
                l << QStringLiteral("  <td class=\"Nota\">&nbsp;</td>");
            l << QStringLiteral("  <td class=\"Faltas\">&nbsp;</td>") << QStringLiteral("  <td class=\"ResultadoFinal\">&nbsp;</td>");
        }
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("  </table>");
    return l;
}

QStringList TImpressaoBoletim::Totais(const TCartaoBoletim& c) const
{
    QStringList l;
    // The value is inserted as given, already wrapped in its span, because the last block needs a
    // style of its own. Text that needs escaping must be escaped before it is passed.
    const auto bloco = [&l](const char* lado, const char* rotulo, const QString& valor) {
        l << QStringLiteral("<div class=\"Total %1\">").arg(QLatin1String(lado))
          << QStringLiteral("  <span class=\"LabelTotal\">%1</span>").arg(QString::fromUtf8(rotulo)) << valor
          << QStringLiteral("</div>");
    };
    bloco("Esquerdo", "Dias letivos: ", QStringLiteral("  <span>%1</span>").arg(c.DiasLetivos));
    bloco("Centro", "Carga horária total: ", QStringLiteral("  <span>%1</span>").arg(c.CargaHorariaTotal));
    bloco("Centro", "Total de faltas: ", QStringLiteral("  <span>%1</span>").arg(c.TotalFaltas));
    // The general text of the result is used here and not the card's own description as in the
    // discipline rows. The highlighting rule is the same.
    bloco("Direito", "Resultado final: ",
          QStringLiteral("  <span class=\"%1\">%2</span>")
              .arg(Ruim(c.ResultadoFinal) ? QStringLiteral("ResultadoRuim") : QStringLiteral("Resultado"),
                   E(EnResultado::ToStr(c.ResultadoFinal))));
    return l;
}

// The signature lines for the parents, the assessment criteria and the school's signatures. Cartao
// leaves this part out of the landscape format.
QStringList TImpressaoBoletim::Extras(const TCartaoBoletim& c) const
{
    QStringList l{QStringLiteral("  <div class=\"AssinaturaPai\">"),
                  QStringLiteral("    <h1 class=\"TituloAssinatura\">Assinatura do pai ou responsável: </h1>"),
                  QStringLiteral("    <table>")};
    // One signature line for each normal period; recoveries get none.
    for (const TPeriodoBoletim& p : c.Periodos)
        if (p.Tipo == EnTipoPeriodoLetivo::Normal)
            l << QStringLiteral("     <tr>") << QStringLiteral("       <td>") + E(p.Nome) + QStringLiteral(": </td>")
              << QStringLiteral("       <td class=\"LinhaAssinatura\">&nbsp;</td>") << QStringLiteral("     </tr>");
    l << QStringLiteral("   </table>") << QStringLiteral("  </div>");
    l << QStringLiteral("<div class=\"Criterios\">") << QStringLiteral("  <h1>Critérios de avaliação:</h1>")
      << QStringLiteral("  <p>");
    // The criteria are broken at a width of 100 and at most nine lines are printed, so a long text
    // cannot push the signatures down. With empty criteria no line is written, but the heading
    // stays.
    const QStringList criterios = ImpressaoUtils::QuebraTexto(c.Criterios, 100);
    for (int i = 0; i < std::min<qsizetype>(9, criterios.size()); ++i)
        if (!c.Criterios.isEmpty())
            l << E(criterios[i]) + QStringLiteral("<br>");
    l << QStringLiteral("</p>") << QStringLiteral("</div>");
    l << QStringLiteral("<table class=\"AssinaturaEscola\">") << QStringLiteral("  <tr>");
    // The second signature is written first and so stands on the left. One without an office is
    // skipped whole, even if it has a name.
    for (const TAssinaturaBoletim* a : {&c.AssinaturaII, &c.AssinaturaI})
        if (!a->Cargo.isEmpty())
            l << QStringLiteral("    <td>") << QStringLiteral("      <h1>") + E(a->Responsavel) + QStringLiteral("</h1>")
              << QStringLiteral("      <h2>") + E(a->Cargo) + QStringLiteral("</h2>")
              << QStringLiteral("      <h3>") + E(a->Autorizacao) + QStringLiteral("</h3>") << QStringLiteral("    </td>");
    l << QStringLiteral("  </tr>") << QStringLiteral("</table>");
    return l;
}

// Has three outcomes: the titled block with its image, the titled block with an empty image area,
// or no lines at all.
QStringList TImpressaoBoletim::BlocoGrafico(const TCartaoBoletim& c) const
{
    const QStringList vazio{QStringLiteral("<div class=\"Grafico\">"), kTituloGrafico,
                            QStringLiteral("  <div class=\"ImagemGrafico\"></div>"), QStringLiteral("</div>")};
    const std::shared_ptr<IGraficoBoletim> grafico = GraficoBoletim::Atual();
    // Without a period that has grades, or without a provider, there is nothing to ask for, so the
    // block keeps its title and stays empty.
    if (c.UltimoPeriodoComNotas <= 0 || !grafico)
        return vazio;
    try {
        const QImage imagem = grafico->Grafico(c.CodigoAluno, c.CodigoTurma, c.UltimoPeriodoComNotas);
        // A null image from the provider removes the block, title included, unlike the failures
        // around it.
        if (imagem.isNull())
            return {};
        // The picture is a separate file beside the exported page, named after the student: code
        // 123 gives 123.jpg. Each student in a batch thus has his own file, and a later print of
        // the same student overwrites it.
        const QString arquivo =
            QDir(QFileInfo(CaminhoExportFile()).absolutePath()).filePath(QStringLiteral("%1.jpg").arg(c.CodigoAluno));
        if (!imagem.save(arquivo, "JPG", 95))
            return vazio;
        return {QStringLiteral("<div class=\"Grafico\">"), kTituloGrafico,
                QStringLiteral("  <div class=\"ImagemGrafico\"><img src=\"") + E(Html::Endereco(arquivo)) +
                    QStringLiteral("\"></div>"),
                QStringLiteral("</div>")};
    } catch (const std::exception&) {
        // An error while drawing or saving costs only the picture: the card and the rest of the
        // batch are still printed.
        return vazio;
    }
}

// One whole card: letterhead, heading, grades and totals, plus the extras where the sheet has room
// for them.
QStringList TImpressaoBoletim::Cartao(const TCartaoBoletim& c) const
{
    // This picks only the style of the card's container. The two-per-page format shares that style
    // although no chart is written for it; the chart itself is added in MontarHtml.
    const bool grafico = m_formato == EnFormatosImpressaoBoletim::UmPorPaginaComGrafico ||
                         m_formato == EnFormatosImpressaoBoletim::DoisPorPagina;
    QStringList l{grafico ? QStringLiteral("<div class=\"BoletimComGrafico\">")
                          : QStringLiteral("<div class=\"BoletimSemGrafico\">"),
                  ImpressaoUtils::Timbre()};
    l << Cabecalho(c) << TabelaNotas(c) << Totais(c);
    if (m_formato != EnFormatosImpressaoBoletim::QuatroPorPaginaPaisagem)
        l << Extras(c);
    l << QStringLiteral("</div>");
    return l;
}

QString TImpressaoBoletim::MontarHtml()
{
    // Does nothing when validation has already loaded the cards; it is needed when the page is
    // built without that step.
    Carregar();
    const bool paisagem = m_formato == EnFormatosImpressaoBoletim::QuatroPorPaginaPaisagem;
    // The type said: the program's own document window reads no stylesheet
    // a page names without it, and its cards would flow over the sheets.
    const auto link = [](const char* midia, const QString& caminho) {
        return QStringLiteral("  <link rel=\"stylesheet\" type=\"text/css\" media=\"%1\" href=\"").arg(QLatin1String(midia)) +
               E(Html::Endereco(caminho)) + QStringLiteral("\">");
    };
    // The order of the links matters, since later stylesheets override earlier ones of equal
    // weight: the reset comes first, then the base, then the one for the orientation, and last the
    // one applied only on paper.
    QStringList l{QStringLiteral("<html>"),
                  QStringLiteral("<head>"),
                  QStringLiteral("  <title>") + E(Titulo()) + QStringLiteral("</title>"),
                  link("all", CaminhoCssReset()),
                  link("all", CaminhoCssBase()),
                  link("all", paisagem ? CaminhoCssBoletimPaisagem() : CaminhoCssBoletimRetrato()),
                  link("print", CaminhoCssBaseprn()),
                  QStringLiteral("</head>"),
                  QStringLiteral("<body>")};
    // Must agree with the divisors in Folhas: with fewer slots per sheet than assumed there, the
    // last cards would not be printed.
    const int porFolha = paisagem ? 4 : m_formato == EnFormatosImpressaoBoletim::DoisPorPagina ? 2 : 1;
    // Runs on across the sheets and is never reset. With 5 cards at four per sheet, the first
    // sheet takes 0 to 3 and the second takes 4; its slots 5 to 7 are past the end and are
    // skipped.
    size_t indice = 0;
    for (int folha = 0; folha < Folhas(); ++folha) {
        // The page break stands between sheets, never before the first or after the last, so no
        // blank page is printed.
        if (folha > 0)
            l << QStringLiteral("<div id=\"QuebraPagina\"></div>");
        l << (paisagem ? QStringLiteral("<div id=\"PaginaFixaPaisagem\">") : QStringLiteral("<div id=\"PaginaFixaRetrato\">"));
        for (int slot = 0; slot < porFolha; ++slot, ++indice) {
            if (indice >= m_cartoes.size())
                continue;
            l << Cartao(*m_cartoes[indice]);
            // The chart follows its card inside the same sheet, as a block beside the card's
            // container and not within it.
            if (m_formato == EnFormatosImpressaoBoletim::UmPorPaginaComGrafico)
                l << BlocoGrafico(*m_cartoes[indice]);
        }
        l << QStringLiteral("</div>");
    }
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l.join(QStringLiteral("\r\n"));
}
