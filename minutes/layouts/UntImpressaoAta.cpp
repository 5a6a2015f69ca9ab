/*
 * Turns the minutes into one HTML document for printing. The constructor gathers the calendar,
 * settings, titles and log text. MontarHtml then reads the letterhead, lets the layout prepare
 * itself and builds the head and the pages, asking the layout through virtual methods for the page
 * blocks, the table heading and the student rows. m_linhasPorPagina and m_primeiraLinha together
 * decide which student positions a page prints. The grade and absence helpers turn stored texts
 * into cell content and CSS classes.
 */
#include "UntImpressaoAta.h"

#include "ClsCalendario.h"
#include "ClsErroConversao.h"
#include "ClsLogicaUnica.h"
#include "EnumTipoAta.h"
#include "EnumTurno.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntExcecoesAtas.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

#include <QDir>
#include <QFileInfo>

using namespace KitAtas;

// ----- the document -----------------------------------------------------------

const QString TImpressaoAta::kSemAluno = QStringLiteral("Não existe nenhum aluno vinculado à ata selecionada.");

// The minutes are held by reference, not copied, so the caller must keep them alive as long as
// this object.
TImpressaoAta::TImpressaoAta(const TAta& ata, bool previa, TCaminhoCss css)
    : TDocumentoImpresso(QStringLiteral("Atas de resultados finais | Velkor +")), m_ata(ata), m_previa(previa),
      m_css(css)
{
    if (ata.CodigoCalendario() > 0) {
        TUsoLogica<TLGCalendarios> calendarios;
        m_calendario = calendarios->RecuperarCalendarioCompleto(ata.CodigoCalendario());
    }
    // An empty calendar stands in when there is no code or the lookup gave nothing, because the
    // lines below and the cell helpers dereference m_calendario without a check.
    if (!m_calendario)
        m_calendario = std::make_unique<TCalendario>();
    // With no settings instance, both flags keep their defaults of true.
    if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia()) {
        m_detalhado = configuracoes->FormatoCabecalhoAta() != 0;
        m_marcar = configuracoes->ImprimirAta();
    }
    TextoTitulo = TLGImpressaoAtas::TituloAta(ata, previa);
    DescricaoTipo = TLGImpressaoAtas::DescricaoTipoAta(ata);
    DataResultado = TLGImpressaoAtas::DataResultadoAta(ata, *m_calendario);
    SetTextoLog(TLGImpressaoAtas::TextoLogAta(ata, *m_calendario, previa));
}

// Defined here, where TCalendario is a complete type; the header has just a forward declaration,
// which unique_ptr cannot delete through.
TImpressaoAta::~TImpressaoAta() = default;

int TImpressaoAta::TotalLinhas() const
{
    return m_ata.Alunos() ? m_ata.Alunos()->Count() : 0;
}

int TImpressaoAta::Disciplinas() const
{
    return m_ata.Disciplinas() ? m_ata.Disciplinas()->Count() : 0;
}

const TDisciplinaAta* TImpressaoAta::Disciplina(int i) const
{
    // Positions count from 1 and the list from 0: with 8 disciplines, position 8 reads item 7 and
    // position 9 gives null.
    return i >= 1 && i <= Disciplinas() ? m_ata.Disciplinas()->GetItem(i - 1) : nullptr;
}

TAlunoAta* TImpressaoAta::Aluno(int k) const
{
    return k >= 1 && k <= TotalLinhas() ? m_ata.Alunos()->GetItem(k - 1) : nullptr;
}

// The first failing check decides the message, so minutes with neither students nor disciplines
// report the missing students. The limit itself is accepted: with a limit of 12, 12 disciplines
// pass and 13 throw.
void TImpressaoAta::Validar(int alunos, int disciplinas, int limite, const QString& semAluno,
                            const QString& semDisciplina)
{
    if (alunos <= 0)
        throw AtaSemAlunoException(semAluno);
    if (disciplinas <= 0)
        throw AtaSemDisciplinaException(semDisciplina);
    if (disciplinas > limite)
        throw QtdeDisciplinasAtaSuperiorException(QStringLiteral("Quantidade de disciplinas superior ao limite máximo."));
}

void TImpressaoAta::ValidarAta(int limite, const QString& semAluno)
{
    Validar(TotalLinhas(), Disciplinas(), limite, semAluno,
            QStringLiteral("Não existe nenhuma disciplina vinculada à ata selecionada."));
}

QString TImpressaoAta::MontarHtml()
{
    m_timbre = ImpressaoUtils::Timbre();
    // Must run before the page count below, since the layout may still change here what
    // TotalLinhas or the rows per page return.
    PrepararImpressao();
    QStringList linhas{QStringLiteral("<html>")};
    linhas << MontarHead() << QStringLiteral("<body>");
    const int paginas = TLGImpressaoAtas::QuantidadePaginas(TotalLinhas(), m_linhasPorPagina);
    for (int p = 1; p <= paginas; ++p) {
        // MontarTabelaAta starts from this position, so it is set before each page is built. With
        // 25 rows per page, page 2 starts at 26.
        m_primeiraLinha = (p - 1) * m_linhasPorPagina + 1;
        linhas << MontarPagina(p, paginas);
    }
    linhas << QStringLiteral("</body>") << QStringLiteral("</html>");
    return linhas.join(QStringLiteral("\r\n"));
}

QStringList TImpressaoAta::MontarHead() const
{
    auto estilo = [](const QString& caminho, const char* midia) {
        return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" media=\"%2\">")
            .arg(E(Html::Endereco(caminho)), QLatin1String(midia));
    };
    // Sheet order matters: between rules of equal weight the later one wins, so the layout's own
    // sheet can override the reset, base and shared ones.
    return {QStringLiteral("<head>"),
            QStringLiteral("<meta charset=\"windows-1252\">"),
            QStringLiteral("<title>%1</title>").arg(E(Titulo())),
            estilo(CaminhoCssReset(), "all"),
            estilo(CaminhoCssBase(), "all"),
            // The shared minutes sheet is linked as well as imported by the
            // layout's own: the program's document window follows no
            // @import, and without it the grade table has no cell borders
            // (the number and the code of a student ran together).
            estilo(QFileInfo(m_css()).dir().filePath(QStringLiteral("AtasResultadosFinais.css")), "all"),
            estilo(m_css(), "all"),
            estilo(CaminhoCssBaseprn(), "print"),
            QStringLiteral("</head>")};
}

QStringList TImpressaoAta::MontarPagina(int pagina, int paginas)
{
    QStringList linhas;
    // With 3 pages, pages 1 and 2 get the outer break block and page 3 does not, which avoids a
    // blank sheet at the end. The same flag closes the block below.
    const bool quebra = pagina < paginas;
    if (quebra)
        linhas << QStringLiteral("<div id=\"QuebraPagina\">");
    linhas << QStringLiteral("<div id=\"PaginaFixaPaisagem\">") << m_timbre << QStringLiteral("<br>");
    linhas << MontarCorpoPagina(pagina) << QStringLiteral("</div>");
    if (quebra)
        linhas << QStringLiteral("</div>");
    return linhas;
}

QStringList TImpressaoAta::MontarTitulo() const
{
    return {QStringLiteral("<div class=\"Titulo\"><h1>%1</h1></div>").arg(E(TextoTitulo))};
}

QStringList TImpressaoAta::MontarTabelaAta(int pagina)
{
    QStringList linhas{QStringLiteral("<table class=\"%1\">")
                           .arg(m_previa ? QStringLiteral("TabelaAta ImagemSemValor") : QStringLiteral("TabelaAta"))};
    linhas << MontarCabecalhoTabela();
    // The loop runs to the end of the page, not to the last student: page 2 of 25 rows asks for 26
    // to 50 even with 30 students, so MontarLinhaAluno has to answer for positions without one.
    for (int k = m_primeiraLinha; k <= pagina * m_linhasPorPagina; ++k)
        linhas << MontarLinhaAluno(k);
    linhas << QStringLiteral("</table>");
    return linhas;
}

// ----- grades -----------------------------------------------------------------

TImpressaoAta::TNota TImpressaoAta::Nota(const TAlunoAta& aluno, const TDisciplinaAta& disciplina,
                                         bool tracoSemNota) const
{
    // A student without a grade list, or without a record for this discipline, is treated like one
    // with an empty grade.
    const TNotaAta* nota = aluno.Notas() ? aluno.Notas()->ObterPorDisciplina(disciplina.Codigo()) : nullptr;
    return FormatarNota(nota ? nota->Nota() : QString(), tracoSemNota);
}

TImpressaoAta::TNota TImpressaoAta::FormatarNota(const QString& nota, bool tracoSemNota) const
{
    // "-2.000" marks an exempt student.
    const QString texto = nota == QLatin1String("-2.000") ? QStringLiteral("-") : nota;
    // Vazia is set just when the cell is left blank; a dash standing for a missing grade does not
    // count as empty.
    if (texto.isEmpty())
        return {tracoSemNota ? QStringLiteral("-") : kNbsp, false, !tracoSemNota};
    if (texto == QLatin1String("-"))
        return {texto};
    const QString virgula = ControlUtils::TrocarPontoPorVirgula(texto);
    if (ControlUtils::IsNumeroDecimal(virgula)) {
        try {
            const double valor = MorUtils::TextoParaReal(virgula);
            // The comparison is strict and uses the parsed value, not the printed text. With a
            // minimum of 6, a 6 is not marked, while 5.96 is marked even if it is printed with
            // fewer decimals.
            return {MorUtils::FormatarNumero(m_calendario->CasasDecimaisNota(), valor),
                    m_marcar && valor < m_calendario->MinimoAprovacao()};
        } catch (const EErroConversao&) {
            // Two commas and the like: printed as typed.
        }
    }
    // Concepts and texts that failed to convert end here, escaped and never marked as below the
    // average.
    return {E(virgula)};
}

QString TImpressaoAta::Falta(const TAlunoAta& aluno, const TDisciplinaAta& disciplina)
{
    const TNotaAta* nota = aluno.Notas() ? aluno.Notas()->ObterPorDisciplina(disciplina.Codigo()) : nullptr;
    return Valor(nota ? nota->Falta() : QString());
}

QString TImpressaoAta::PercentualFaltasAluno(const TAlunoAta& aluno, bool exigeCarga, bool baseCarga) const
{
    const QString& faltas = aluno.TotalFalta();
    const QString& carga = m_ata.TotalCargaHoraria();
    // Tested before converting, because toLongLong turns text that is not a number into 0 and
    // would print a percentage where a dash belongs.
    if (!ControlUtils::IsSomenteNumeros(faltas) || (exigeCarga && !ControlUtils::IsSomenteNumeros(carga)))
        return QStringLiteral("-");
    if (faltas == QLatin1String("0") || (exigeCarga && carga == QLatin1String("0")))
        return PercentualFaltas(0, 1);
    // With 30 absences, a workload of 240 gives 12,5, while a calendar of 200 days gives 15
    // percent.
    return PercentualFaltas(faltas.toLongLong(), baseCarga ? carga.toLongLong() : m_calendario->Dias());
}

// Gives the class attribute, not the cell: the failing mark is appended to the class passed in,
// separated by a space, so both styles apply. With marking switched off the class comes back
// unchanged.
QString TImpressaoAta::ClasseResultado(const TAlunoAta& aluno, const QString& outra) const
{
    const bool marcada = m_marcar && Reprovou(aluno.ResultadoFinal());
    if (!marcada)
        return outra;
    return outra.isEmpty() ? QStringLiteral("NotaAbaixoMedia") : outra + QStringLiteral(" NotaAbaixoMedia");
}
