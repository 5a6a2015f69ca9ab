/*
 * Holds what the record models share: it chooses the series, periods and disciplines to print,
 * checks them against a model's limits, and turns values into escaped HTML. The constructor
 * settles all the data once, separating a plain record from a transfer, and the helpers afterwards
 * read that state. ValidarParametros() then compares it with the limits the derived model returns.
 * Outside data comes through a set of replaceable functions, and calendars found that way are
 * cached for the grade cells.
 */
#include "UntLayoutHistorico.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsEscola.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsSerie.h"
#include "EnumResultado.h"
#include "NxqHtml.h"
#include "UntCaminhos.h"
#include "UntExcecoesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGCursos.h"
#include "UntSeriesTransferencia.h"


#include <cmath>

namespace {
const QString kTitulo = QStringLiteral("Históricos | Velkor +");
// A transfer's page, and the window that shows it and the PDF it proposes,
// are named after the transfer, not the record its pages are laid out as.
const QString kTituloTransferencia = QStringLiteral("Transferências | Velkor +");

// The address is escaped after it is built because it lands inside a quoted attribute. The media
// value decides whether a stylesheet applies everywhere or just on paper.
QString Estilo(const QString& caminho, const char* midia)
{
    return QStringLiteral("  <link rel=\"stylesheet\" type=\"text/css\" media=\"%1\" href=\"%2\">")
        .arg(QLatin1String(midia), Html::Escapar(Html::Endereco(caminho)));
}
}  // namespace

// Falls back to the default options when there is no configuration object, so a layout can still
// be built without one.
TOpcoesLayoutHistorico TOpcoesLayoutHistorico::DasConfiguracoes()
{
    TOpcoesLayoutHistorico opcoes;
    TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!config)
        return opcoes;
    opcoes.TracosSemNota = config->InserirTracosCamposSemNota();
    opcoes.DestacarNotasHistorico = config->ImprimirHistorico();
    opcoes.DestacarNotasTransferencia = config->ImprimirTransferencia();
    opcoes.NomeSecretaria = config->NomeSecretaria();
    // The names of the municipality and state are looked up only with a connection; without one
    // they keep their default values, while the options above are still filled.
    if (config->Conectado()) {
        opcoes.Municipio = config->NomeMunicipio(config->CodigoMunicipioEmitente());
        opcoes.UF = config->SiglaUF(config->CodigoUFEmitente());
    }
    return opcoes;
}

// Each function fetches the logic object when it is called instead of capturing it now, so the set
// holds no pointer that could outlive its object, and each copes with the object being absent.
TConsultasLayoutHistorico TConsultasLayoutHistorico::DaLogica()
{
    TConsultasLayoutHistorico consultas;
    consultas.Serie = [](int codigo) -> std::unique_ptr<TSerie> {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        // A code of zero or less means no series and gives null without a lookup.
        return logica && codigo > 0 ? logica->RecuperarSerie(codigo) : nullptr;
    };
    consultas.Calendario = [](int codigo) -> std::unique_ptr<TCalendario> {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        std::unique_ptr<TCalendario> calendario = logica && codigo > 0 ? logica->RecuperarCalendario(codigo) : nullptr;
        // A calendar that is gone comes back empty: it is none.
        return calendario && calendario->Codigo() == codigo ? std::move(calendario) : nullptr;
    };
    consultas.DescricaoResultado = [](int curso, const QString& resultado) {
        TLGCursos* cursos = TLGCursos::Instancia();
        return cursos ? cursos->DescricaoResultado(curso, resultado) : QString();
    };
    consultas.CalendarioCurso = [] {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        // Zero stands for no current calendar. ResultadoSemEscape() requires a code above zero
        // before comparing, so zero never matches a series.
        return logica ? logica->PeriodoAno().CodigoCalendario() : 0;
    };
    return consultas;
}

// The transfer, school and student are kept as plain pointers, so the objects handed in must
// outlive the layout. The record is the one item that has to be given; the others have an empty
// substitute.
TLayoutHistorico::TLayoutHistorico(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                   TConsultasLayoutHistorico consultas, TConfiguracao configuracao)
    : TDocumentoImpresso(impressao.Tipo == EnTipoHistorico::TipoDocTransferencia ? kTituloTransferencia : kTitulo),
      m_historico(impressao.Historico), m_transferencia(impressao.Transferencia),
      m_tipo(impressao.Tipo), m_escola(impressao.Escola), m_aluno(impressao.Aluno),
      m_dataImpressao(impressao.DataImpressao), m_opcoes(std::move(opcoes)), m_consultas(std::move(consultas)),
      m_configuracao(std::move(configuracao))
{
    if (!m_historico)
        throw Excecao(QStringLiteral("O histórico a imprimir não foi informado."));
    // A missing transfer, school or student prints as an empty one.
    if (!m_transferencia) {
        // The owning member keeps the substitute alive for as long as the plain pointer refers to
        // it, which spares the rest of the class from testing for null.
        m_transferenciaVazia = std::make_unique<THistorico>();
        m_transferencia = m_transferenciaVazia.get();
    }
    if (!m_escola) {
        m_escolaVazia = std::make_unique<TEscola>();
        m_escola = m_escolaVazia.get();
    }
    if (!m_aluno) {
        m_alunoVazio = std::make_unique<TAluno>();
        m_aluno = m_alunoVazio.get();
    }
    // The function itself may be unset, in which case there is no series and the code below relies
    // on the other sources.
    if (m_consultas.Serie)
        m_serie = m_consultas.Serie(impressao.CodigoSerie);

    const TListaSeriesHistorico* series = m_historico->ListaSeriesHistorico();
    const TListaSeriesHistorico* seriesTransferencia = m_transferencia->ListaSeriesHistorico();
    // A plain record prints its own series and leaves the transfer members unset. A transfer takes
    // its first series as the one being left, and the periods, disciplines and order all come from
    // it.
    if (!ImpressaoTransferencia()) {
        m_seriesImpressao = series->SeriesAte(nullptr, m_historico->ExibirPrimeiraSerie());
    } else {
        m_serieTransferencia = seriesTransferencia->Primeiro();
        m_periodosTransferencia = m_serieTransferencia ? seriesTransferencia->PeriodosDaSerie(m_serieTransferencia)
                                                       : QStringList();
        if (m_serieTransferencia) {
            m_disciplinasTransferencia = m_serieTransferencia->ListaDisciplinasHistorico()->Nomes();
            m_ordemTransferencia = m_serieTransferencia->CodigoOrdem();
            // Every year of the record up to the series in progress, which is
            // printed from the transfer unless the record holds it already.
            m_seriesImpressao =
                SeriesTransferencia::Impressas(*series, m_serieTransferencia, m_historico->ExibirPrimeiraSerie());
        }
    }
    // Second source for the periods, tried only if the transfer branch set none. This is how a
    // plain record gets the period names of its series.
    if (!m_periodosTransferencia && m_serie && m_serie->ListaPeriodosLetivos())
        m_periodosTransferencia = m_serie->ListaPeriodosLetivos()->NomesPorTipo(EnTipoPeriodoLetivo::Normal);
    if (m_configuracao.UsaDisciplinasImpressao) {
        // Names come from the printed series first. Only a transfer that found none there falls
        // back to the names in its own series, so that the columns still have heads.
        if (m_seriesImpressao)
            m_seriesImpressao->NomesDisciplinas(m_disciplinasImpressao);
        if (m_disciplinasImpressao.isEmpty() && ImpressaoTransferencia())
            seriesTransferencia->NomesDisciplinas(m_disciplinasImpressao);
    }
    // Tests whether a list was set, not whether it has names: an empty list counts as zero
    // periods, and the model's default applies only when there is no list.
    m_quantidadePeriodos = m_periodosTransferencia ? int(m_periodosTransferencia->size())
                                                   : m_configuracao.PeriodosPadrao;
    // Models that turn this off keep the member's initial text and are expected to pass their own
    // filler to the cells.
    if (m_configuracao.TextoSemNota)
        m_textoSemNota = m_opcoes.TracosSemNota ? QStringLiteral("-") : QStringLiteral("&nbsp; ");
    SetTextoLog(QStringLiteral("IMPRESSÃO DO HISTÓRICO ESCOLAR DO ALUNO Nº %1.").arg(m_aluno->CodigoAluno()));
}

TLayoutHistorico::~TLayoutHistorico() = default;

// Calls virtual methods of the derived model, so it cannot move into the constructor, where those
// overrides are not yet in place. A limit of zero or less turns its check off, and the order of
// the checks decides which exception is raised when several fail.
void TLayoutHistorico::ValidarParametros()
{
    const TLimites limites = Limites();
    const TListaSeriesHistorico* series = m_seriesImpressao.get();
    // Comes before the test of the last order, which looks at a single series and would miss an
    // order zero at the start of a longer record.
    if (limites.OrdemZero && series && series->PossuiSerieOrdemZero())
        throw SerieOrdemZeroException(QStringLiteral("Série com a ordem anterior à 1ª."));
    if (limites.OrdemMaxima > 0 && series) {
        const TSerieHistorico* ultima = series->UltimaSerie();
        // With a maximum of 5, a last series of order 6 is refused, and so is one of order 0 in a
        // model that does not forbid order zero separately.
        if (ultima && (ultima->CodigoOrdem() < 1 || ultima->CodigoOrdem() > limites.OrdemMaxima))
            throw SerieOrdemIncorretaException(QStringLiteral("Série com ordem incorreta para o modelo."));
    }
    if (limites.Series > 0 && series && series->Quantidade() > limites.Series)
        throw QtdeSeriesSuperiorException(QStringLiteral("Quantidade de séries superior ao limite máximo."));
    // The count comes from a virtual method, so a model that arranges its disciplines differently
    // can say how many rows or columns it really needs.
    if (limites.Disciplinas > 0 && QuantidadeDisciplinasVerificada() > limites.Disciplinas)
        throw QtdeDisciplinasSuperiorException(QStringLiteral("Quantidade de disciplinas superior ao limite máximo."));
    // Checked in transfers only, since the list of names is filled only there.
    if (limites.DisciplinasTransferencia > 0 && ImpressaoTransferencia()
        && m_disciplinasTransferencia.size() > limites.DisciplinasTransferencia)
        throw QtdeDisciplinasTransfSuperiorException(
            QStringLiteral("Quantidade de disciplinas na transferência superior ao limite máximo."));
}

// ----- the page frame -----

QStringList TLayoutHistorico::Inicio() const
{
    // The page is written in Windows-1252 and says so.
    return {QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("  <meta charset=\"windows-1252\">"),
            QStringLiteral("  <title>%1</title>").arg(E(Titulo())),
            Estilo(CaminhoCssReset(), "all"),
            Estilo(CaminhoCssBase(), "all"),
            Estilo(m_configuracao.Css, "all"),
            Estilo(CaminhoCssBaseprn(), "print"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>")};
}

QStringList TLayoutHistorico::Fim()
{
    return {QStringLiteral("</body>"), QStringLiteral("</html>")};
}

// Adds the one div that sets the orientation. The lines must close every tag they open, or the
// closing div would end something else.
QStringList TLayoutHistorico::Pagina(const QStringList& linhas, bool paisagem)
{
    return QStringList{paisagem ? QStringLiteral("<div id=\"PaginaFixaPaisagem\">")
                                : QStringLiteral("<div id=\"PaginaFixaRetrato\">")}
           + linhas + QStringList{QStringLiteral("</div>")};
}

// ----- values -----

QString TLayoutHistorico::E(const QString& texto)
{
    return Html::Escapar(texto);
}

// The two arguments are treated differently: the text is escaped, while the substitute goes in as
// HTML so that it can be a non-breaking space. Text made of spaces is not empty and is kept.
QString TLayoutHistorico::Ou(const QString& texto, const QString& vazio)
{
    return texto.isEmpty() ? vazio : Html::Escapar(texto);
}

// The substitute is returned as it is, without escaping.
QString TLayoutHistorico::Data(TData data, const QString& vazio)
{
    return data.Definida() ? data.Formatar() : vazio;
}

// Takes the text as a whole: "12a" gives 0, not 12. Empty text and a number too large for an int
// also give 0, so callers cannot tell these from a real zero.
int TLayoutHistorico::Inteiro(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty() && ControlUtils::IsSomenteNumeros(t);
    const int valor = ok ? t.toInt(&ok) : 0;
    return ok ? valor : 0;
}

// Reads just the leading digits: "8ª" gives 8, and "a8" gives 0 because nothing precedes the
// letter. The test below 128 is needed since isDigit() also accepts digits of other scripts.
int TLayoutHistorico::InteiroInicial(const QString& texto)
{
    const QString t = texto.trimmed();
    qsizetype fim = 0;
    while (fim < t.size() && t.at(fim).isDigit() && t.at(fim).unicode() < 128)
        ++fim;
    bool ok = false;
    const int valor = t.left(fim).toInt(&ok);
    return ok ? valor : 0;
}

// Escapes line by line before adding the break, because escaping afterwards would print the breaks
// as text. Each line gets one, the last included.
QString TLayoutHistorico::LinhasTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QStringLiteral("&nbsp;");
    QStringList linhas;
    for (const QString& linha : ControlUtils::QuebrarLinhas(texto))
        linhas << Html::Escapar(linha) + QStringLiteral("<br>");
    return linhas.join(QLatin1Char('\n'));
}

// ----- series -----

TSerieHistorico* TLayoutHistorico::SeriePorOrdem(int ordem) const
{
    // Null when there is no list or no series of that order; callers take it as an empty block.
    return m_seriesImpressao ? m_seriesImpressao->PorCodigoOrdem(ordem) : nullptr;
}

// Outside a transfer everything is visible, even for a null series. In a transfer the series must
// exist and must not be the one being left, and with no transfer series nothing is visible.
bool TLayoutHistorico::NotasVisiveis(const TSerieHistorico* serie) const
{
    if (!ImpressaoTransferencia())
        return true;
    return m_serieTransferencia && serie && !SeriePropria(serie);
}

bool TLayoutHistorico::SeriePropria(const TSerieHistorico* serie) const
{
    return ImpressaoTransferencia() && SeriesTransferencia::Propria(serie, m_serieTransferencia);
}

QString TLayoutHistorico::TextoResultado(const TSerieHistorico* serie, bool descricaoOuResultado) const
{
    // The result is escaped here, so callers must not escape it again; use ResultadoSemEscape()
    // where plain text is needed.
    return serie ? E(ResultadoSemEscape(serie, descricaoOuResultado)) : QStringLiteral("&nbsp;");
}

QString TLayoutHistorico::ResultadoSemEscape(const TSerieHistorico* serie, bool descricaoOuResultado) const
{
    if (!serie)
        return QString();
    // The series the student is leaving is stored as "CURSANDO" (in the
    // record and in the transfer alike) until the year ends.
    const QString resultado =
        SeriePropria(serie) ? EnResultado::ToStr(EnResultado::Transferido) : serie->ResultadoFinal();
    const int calendarioCurso = m_consultas.CalendarioCurso ? m_consultas.CalendarioCurso() : 0;
    // The course's description replaces the stored result only for a series on the current
    // calendar. Series on other calendars, or with none, keep the text stored with them.
    if (serie->CodigoCalendario() > 0 && serie->CodigoCalendario() == calendarioCurso && m_consultas.DescricaoResultado) {
        const QString descricao = m_consultas.DescricaoResultado(m_historico->CodigoCurso(), resultado);
        // An empty description is returned as it is unless the flag asks for one or the other, in
        // which case the plain result below is used.
        if (!descricao.isEmpty() || !descricaoOuResultado)
            return descricao;
    }
    return resultado;
}

// The base is school days when the module is "I" and the workload otherwise. For example, 2
// absences over 3 give 66,6, where rounding would give 66,7. The small amount added before cutting
// protects exact tenths that floating point leaves slightly low.
double TLayoutHistorico::PercentualFaltasCortado(const TSerieHistorico& serie)
{
    const int faltas = Inteiro(serie.TotalFalta());
    const int base = serie.Modulo() == QLatin1String("I") ? Inteiro(serie.DiasLetivos())
                                                          : Inteiro(serie.TotalCargaHoraria());
    // Covers missing, unreadable and zero totals, which Inteiro() turns into 0, and avoids
    // dividing by them.
    if (base <= 0)
        return 0;
    // Cut, not rounded: 7 absences in 3 days are 233,3.
    return std::trunc(faltas * 100.0 / base * 10.0 + 1e-9) / 10.0;
}

// Names are trimmed first, so one made of spaces counts as not given. With neither parent the
// result is an empty pair of strong tags, and the escaping is already done.
QString TLayoutHistorico::Filiacao() const
{
    const QString pai = m_aluno->NomePai().trimmed();
    const QString mae = m_aluno->NomeMae().trimmed();
    const auto negrito = [](const QString& nome) { return QStringLiteral("<strong>") + E(nome) + QStringLiteral("</strong>"); };
    if (!pai.isEmpty() && !mae.isEmpty())
        return negrito(pai) + QStringLiteral(" e de ") + negrito(mae);
    // A parent not given leaves no "de ... e de" with nothing between.
    return negrito(pai.isEmpty() ? mae : pai);
}

// ----- grade cells -----

const TCalendario* TLayoutHistorico::Calendario(int codigo) const
{
    // A lookup that finds nothing is stored too, as null, so a missing calendar is not searched
    // for again at every cell. The cache owns the calendars, and the pointer returned is valid
    // while the layout exists.
    auto achado = m_calendarios.find(codigo);
    if (achado == m_calendarios.end())
        achado = m_calendarios.emplace(codigo, m_consultas.Calendario ? m_consultas.Calendario(codigo) : nullptr).first;
    return achado->second.get();
}

// Returns HTML ready for the cell and reports through the flag, which must not be null, whether
// the grade is low. Empty grades and a lone dash leave early, and a grade that is not a number, or
// has no calendar, is printed escaped and is never marked.
QString TLayoutHistorico::ValorNota(const QString& nota, int codigoCalendario, const QString& semNota, bool* abaixo,
                                    const QString& media, bool periodo) const
{
    *abaixo = false;
    if (nota.isEmpty())
        return semNota;
    if (nota == QLatin1String("-"))
        return nota;
    const QString valor = ControlUtils::TrocarPontoPorVirgula(nota);
    const TCalendario* calendario = ControlUtils::IsNumeroDecimal(valor) ? Calendario(codigoCalendario) : nullptr;
    if (!calendario)
        return E(valor);
    const double numero = ControlUtils::TextoParaReal(valor);
    // A final grade is measured against the calendar's minimum, a period grade against the average
    // given for that period. Each has its own option, and both comparisons are strict: with an
    // average of 18, a 17,5 is marked and an 18 is not.
    if (!periodo) {
        const int minimo = TCalendario::CalcularMinimoAprovacao(calendario->Peso(), calendario->PercentualAprovacao());
        *abaixo = m_opcoes.DestacarNotasHistorico && numero < minimo;
    } else {
        const QString mediaPeriodo = ControlUtils::TrocarPontoPorVirgula(media);
        *abaixo = m_opcoes.DestacarNotasTransferencia && ControlUtils::IsNumeroDecimal(mediaPeriodo)
                  && ControlUtils::TextoParaReal(mediaPeriodo) > numero;
    }
    // Formatting comes after the comparison, so the mark depends on the stored grade and not on
    // the decimals shown.
    return ControlUtils::FormatarNumeroTexto(valor, calendario->CasasDecimaisNota());
}

// A missing discipline and an empty grade both print the filler, which is inserted unescaped. The
// low-grade class is added to the one passed in, not put in its place.
QString TLayoutHistorico::CelulaNota(const TSerieHistorico& serie, const TDisciplinaHistorico* disciplina,
                                     const QString& semNota, const QString& classe) const
{
    bool abaixo = false;
    const QString valor = disciplina ? ValorNota(disciplina->Nota(), serie.CodigoCalendario(), semNota, &abaixo)
                                     : semNota;
    QStringList classes;
    if (!classe.isEmpty())
        classes << classe;
    if (abaixo)
        classes << QStringLiteral("NotaAbaixoMedia");
    return classes.isEmpty() ? QStringLiteral("<td>%1</td>").arg(valor)
                             : QStringLiteral("<td class=\"%1\">%2</td>").arg(classes.join(QLatin1Char(' ')), valor);
}

// Uses the calendar of the series being left, so without one even an existing discipline prints as
// the filler.
QString TLayoutHistorico::CelulaNotaPeriodo(const TDisciplinaHistorico* disciplina, const QString& semNota) const
{
    if (!disciplina || !m_serieTransferencia)
        return QStringLiteral("<td>%1</td>").arg(semNota);
    bool abaixo = false;
    const QString valor = ValorNota(disciplina->Nota(), m_serieTransferencia->CodigoCalendario(), semNota, &abaixo,
                                    disciplina->MediaPeriodo(), true);
    return abaixo ? QStringLiteral("<td class=\"NotaAbaixoMedia\">%1</td>").arg(valor)
                  : QStringLiteral("<td>%1</td>").arg(valor);
}

// The result is never null, so callers can go through it without testing. The transfer's own
// series are tried only when the record gives no list at all; a list that exists but is empty is
// kept.
std::unique_ptr<TListaAreasConhecHistorico> TLayoutHistorico::AreasImpressao() const
{
    std::unique_ptr<TListaAreasConhecHistorico> areas =
        m_seriesImpressao ? m_historico->AreasConhecimento(m_seriesImpressao.get()) : nullptr;
    if (!areas && ImpressaoTransferencia())
        areas = m_transferencia->AreasConhecimento(m_transferencia->ListaSeriesHistorico());
    return areas ? std::move(areas) : std::make_unique<TListaAreasConhecHistorico>();
}
