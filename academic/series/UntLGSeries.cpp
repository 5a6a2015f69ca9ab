/*
 * Loads, saves, deletes and searches the series of a course, and passes the work on disciplines
 * and periods to their own logic objects. Loading reads the series row, then the keys of its
 * children, and lets each logic object build the child; saving writes the row, then the changed
 * disciplines and the log line in one unit of work. The other methods check for duplicates, list
 * stages, check the periods named in grade formulas and gather the rules a calculation needs.
 * Child logic is looked up per call, and its absence gives null, false or an unfilled list.
 */
#include "UntLGSeries.h"

#include "ClsCalculo.h"
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "EnumModulos.h"
#include "EnumSerieEtapa.h"
#include "UntAjustesSeries.h"
#include "UntConsultasSeries.h"
#include "UntDataAccess.h"
#include "UntDependenciasSeries.h"
#include "UntLGCalendarios.h"
#include "UntLGDisciplinas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntOrigemDados.h"
#include "UntVelkorLog.h"

using namespace ConsultasSeries;

namespace {

// One row per series and school that offers its course. The rows carry
// every field of the order (the grid hides the stage and the series' place):
// the next packet continues after the last row by their values.
const QString kConsultaLocalizar = QStringLiteral(
    "SELECT TABSERIE.CODIGOSERIE, TABSERIE.NOME AS SERIE, TABCURSO.NOME AS CURSO, TABESCOLA.CODIGOESCOLA, "
    "TABESCOLA.NOME AS ESCOLA, TABCURSO.CODIGOETAPA, TABSERIE.CODIGOORDEM "
    "FROM TABSERIE, TABCURSO, TABESCOLA_CURSO, TABESCOLA");
// The query lists its four tables with commas and no condition of its own. Every condition given
// to the search must therefore start from this join, or each series would be paired with every
// course and school.
const QString kJuncaoLocalizar = QStringLiteral(
    "TABSERIE.CODIGOCURSO = TABCURSO.CODIGOCURSO AND TABCURSO.CODIGOCURSO = TABESCOLA_CURSO.CODIGOCURSO "
    "AND TABESCOLA_CURSO.CODIGOESCOLA = TABESCOLA.CODIGOESCOLA");
const QString kOrdemLocalizar = QStringLiteral("TABESCOLA.NOME, TABCURSO.CODIGOETAPA, TABSERIE.CODIGOORDEM");

// The period order read after each "B" or "P" of a formula; -1 for a letter
// without a digit after it.
template <class Verificar>
bool PercorrerPeriodos(const QString& formula, Verificar verificar)
{
    // The walk stops at the first order the callback refuses and then gives false; a formula that
    // names no period gives true. With "(B1+B2)/2" the callback gets 1 and then 2, while the final
    // 2 is skipped because no "B" or "P" stands before it. Lower-case letters are not recognised.
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        if (c != QLatin1Char('B') && c != QLatin1Char('P'))
            continue;
        // The length is tested before the next character is read, so a letter at the very end
        // gives -1 instead of reading past the text. One digit is taken, so "B12" reads as period
        // 1; a series has at most six periods, so one digit is enough.
        const int ordem = i + 1 < formula.size() && formula.at(i + 1).isDigit() ? formula.at(i + 1).digitValue() : -1;
        if (!verificar(ordem))
            return false;
    }
    return true;
}
}

const QString TLGSeries::kTransacao = QStringLiteral("SERIES");

TLGSeries::TLGSeries() : m_dados(std::make_unique<TDataAccess>()), m_periodoAno(std::make_unique<TPeriodoAno>())
{
}

TLGSeries::~TLGSeries()
{
    // Runs before the members are destroyed, so the two dependent logic objects are let go while
    // m_dados is still there.
    LiberarDependencias();
}

// The academic-period logic creates the series logic too: each stops at the
// other's instance.
void TLGSeries::CriarDependencias()
{
    m_periodos.Criar();
    m_disciplinas.Criar();
}

void TLGSeries::LiberarDependencias()
{
    // Released in the reverse order of CriarDependencias.
    m_disciplinas.Liberar();
    m_periodos.Liberar();
}

TLGPeriodosLetivos* TLGSeries::LogicaPeriodos() const
{
    // Asked for on each call instead of being kept in a pointer, so a call made while the instance
    // does not exist sees null. The methods that use this and LogicaDisciplinas test for null
    // first and answer with false, null or no work done.
    return TLGPeriodosLetivos::Instancia();
}

TLGDisciplinas* TLGSeries::LogicaDisciplinas() const
{
    return TLGDisciplinas::Instancia();
}

// --- dialogs ----------------------------------------------------------------

bool TLGSeries::AbrirCadastroPeriodoLetivo(EnAcao::Valores acao, TCurso* curso, TPeriodoLetivo* periodo,
                                           TSerie& serie, QWidget* pai)
{
    TLGPeriodosLetivos* periodos = LogicaPeriodos();
    return periodos && periodos->AbrirCadastro(acao, curso, periodo, serie, pai);
}

bool TLGSeries::AbrirCadastroDisciplina(EnAcao::Valores acao, TSerie& serie, TDisciplina* disciplina, QWidget* pai)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    return disciplinas && disciplinas->AbrirCadastro(acao, serie, disciplina, pai);
}

// --- loading and saving -----------------------------------------------------

std::unique_ptr<TSerie> TLGSeries::RecuperarSerie(int codigo, const TCurso* curso)
{
    // Keys of 0 or less belong to series not saved yet and are answered without a query.
    if (codigo <= 0)
        return nullptr;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARSERIE"));
    procedimento->SetParametro(QStringLiteral("INCODIGOSERIE"), codigo);
    procedimento->Executar();
    // A missing series shows as an empty course key among the outputs, not as an error.
    if (procedimento->Saida(QStringLiteral("OUTCODIGOCURSO")).isNull())
        return nullptr;
    auto serie = std::make_unique<TSerie>();
    serie->SetCodigoSerie(codigo);
    serie->SetCodigoCurso(procedimento->Saida(QStringLiteral("OUTCODIGOCURSO")).toInt());
    serie->SetCodigoSerieEtapa(procedimento->Saida(QStringLiteral("OUTCODIGOSERIEETAPA")).toInt());
    serie->SetCodigoOrdem(procedimento->Saida(QStringLiteral("OUTCODIGOORDEM")).toInt());
    serie->SetModulo(TiposEnumerados::StrToModulo(procedimento->Saida(QStringLiteral("OUTMODULO")).toString()));
    serie->SetNome(procedimento->Saida(QStringLiteral("OUTNOME")).toString());
    serie->SetNomeCurso(procedimento->Saida(QStringLiteral("OUTNOMECURSO")).toString());
    serie->SetCargaHoraria(procedimento->Saida(QStringLiteral("OUTCARGAHORARIA")).toInt());
    serie->SetAulasDia(procedimento->Saida(QStringLiteral("OUTAULASDIA")).toDouble());
    serie->SetAvaliacao(
        EnTipoAvaliacao::StrToTipoAvaliacao(procedimento->Saida(QStringLiteral("OUTAVALIACAO")).toString()));
    serie->SetFormulaMedia(procedimento->Saida(QStringLiteral("OUTFORMULAMEDIA")).toString());
    // One column serves two purposes: it holds either the text of a fixed criterion or the custom
    // formula itself. The criterion is worked out first, and the text is kept as a formula only
    // when the criterion is FormulaPersonalizada. PersistirSerie writes the column by the same
    // rule, so both places must change together.
    const QString mediaFinal = procedimento->Saida(QStringLiteral("OUTFORMULAMEDIAFINAL")).toString();
    serie->SetCriterioMediaFinal(EnCriterioMediaFinal::StrToCriterioMediaFinal(mediaFinal));
    if (serie->CriterioMediaFinal() == EnCriterioMediaFinal::FormulaPersonalizada)
        serie->SetFormulaMediaFinal(mediaFinal);
    serie->SetAmparoLegal(procedimento->Saida(QStringLiteral("OUTAMPAROLEGAL")).toString());

    // These calls need the series and course keys set above. The two list loaders add to the lists
    // without clearing them, so they expect a series whose lists are still empty; running them
    // twice on the same object would add its children again.
    RecuperarDisciplinasSerie(*serie);
    RecuperarPeriodosLetivos(serie.get(), curso);
    // Loading a series also replaces the year settings kept by this object. A pointer obtained
    // earlier from RecuperarPeriodoAno is no longer valid after any series has been loaded.
    RecuperarPeriodoAno(serie->CodigoCurso());
    return serie;
}

void TLGSeries::RecuperarDisciplinasSerie(TSerie& serie)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    if (!disciplinas)
        return;
    // The keys first: each discipline is read by the discipline logic.
    const QStringList codigos =
        Textos(*m_dados,
               QStringLiteral("SELECT CODIGODISCIPLINA FROM TABDISCIPLINA WHERE CODIGOSERIE = :SERIE "
                              "ORDER BY ORDEM, CODIGODISCIPLINA"),
               {{QStringLiteral("SERIE"), serie.CodigoSerie()}});
    for (const QString& codigo : codigos)
        serie.ListaDisciplinas()->Adiciona(disciplinas->RecuperarDisciplina(codigo.toInt()));
}

void TLGSeries::RecuperarPeriodosLetivos(TSerie* serie, const TCurso* curso)
{
    TLGPeriodosLetivos* periodos = LogicaPeriodos();
    // A series without a key has no stored periods, so the call leaves it as it is. The same
    // happens for a null series or when the period logic does not exist.
    if (!serie || serie->CodigoSerie() <= 0 || !periodos)
        return;
    const QStringList codigos =
        Textos(*m_dados,
               QStringLiteral("SELECT CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                              "ORDER BY CODIGOORDEM"),
               {{QStringLiteral("SERIE"), serie->CodigoSerie()}});
    // The course is handed on so that each period copies its concepts from the object in memory,
    // including ones not saved yet. With a null course every period reads them from the database
    // instead.
    for (const QString& codigo : codigos)
        serie->ListaPeriodosLetivos()->Adiciona(periodos->RecuperarPeriodoLetivo(codigo.toInt(), curso));
}

bool TLGSeries::PersistirSerie(EnAcao::Valores acao, TSerie& serie)
{
    // Kept because the key is replaced halfway through the work. If a discipline or the log then
    // fails, the handler restores it; otherwise a new series would keep the key of an undone row
    // and be saved as an existing one on the next try.
    const int codigoAnterior = serie.CodigoSerie();
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirSerie"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRSERIE"));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERIE"), ChaveOuNulo(serie.CodigoSerie()));
        procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), ChaveOuNulo(serie.CodigoCurso()));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERIEETAPA"), ChaveOuNulo(serie.CodigoSerieEtapa()));
        // The order goes as it is, so 0 is stored as 0, unlike the keys and the hours, which pass
        // through ChaveOuNulo.
        procedimento->SetParametro(QStringLiteral("INCODIGOORDEM"), serie.CodigoOrdem());
        procedimento->SetParametro(QStringLiteral("INMODULO"), TiposEnumerados::ModuloToStr(serie.Modulo()));
        procedimento->SetParametro(QStringLiteral("INNOME"), serie.Nome());
        procedimento->SetParametro(QStringLiteral("INCARGAHORARIA"), ChaveOuNulo(serie.CargaHoraria()));
        procedimento->SetParametro(QStringLiteral("INAULASDIA"),
                                   serie.AulasDia() > 0 ? QVariant(serie.AulasDia()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INAVALIACAO"), EnTipoAvaliacao::ToStr(serie.Avaliacao()));
        procedimento->SetParametro(QStringLiteral("INFORMULAMEDIA"), serie.FormulaMedia());
        procedimento->SetParametro(QStringLiteral("INFORMULAMEDIAFINAL"),
                                   serie.CriterioMediaFinal() == EnCriterioMediaFinal::FormulaPersonalizada
                                       ? serie.FormulaMediaFinal()
                                       : EnCriterioMediaFinal::ToStr(serie.CriterioMediaFinal()));
        procedimento->SetParametro(QStringLiteral("INAMPAROLEGAL"), serie.AmparoLegal());
        procedimento->Executar();
        // The same procedure inserts and updates, and the key is read back in both cases. It has
        // to be in the object before the next step, since each discipline is saved against this
        // series and the log line names the key.
        serie.SetCodigoSerie(procedimento->Saida(QStringLiteral("OUTCODIGOSERIE")).toInt());
        // A false from the list becomes an exception, so that the series row just written is
        // undone along with the disciplines.
        if (!PersistirListaDisciplinas(serie))
            throw Excecao(QStringLiteral("A ordem das disciplinas não foi salva."));
        // The log line is part of the same unit of work.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloSeries, serie.CodigoSerie());
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloSeries, serie.CodigoSerie());
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Série não salva: %s", erro.what());
        serie.SetCodigoSerie(codigoAnterior);
        return false;
    }
}

bool TLGSeries::PersistirListaDisciplinas(TSerie& serie)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    if (!disciplinas)
        return false;
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaDisciplinas"));
        const EnAcoes alteracao{EnAcao::Alteracao};
        // Disciplines whose action is exactly an alteration are saved; unchanged ones and those
        // with another action are skipped. The first failure returns without Confirmar, so
        // disciplines saved earlier in the loop are undone with it.
        for (TDisciplina* disciplina : *serie.ListaDisciplinas())
            if (disciplina->Acao() == alteracao &&
                !disciplinas->PersistirDisciplina(EnAcao::Alteracao, serie, *disciplina))
                return false;
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Disciplinas da série não salvas: %s", erro.what());
        return false;
    }
}

bool TLGSeries::ExcluirSerie(int codigo)
{
    try {
        TTransacaoLogica transacao(kTransacao);
        auto serie =
            Abrir(*m_dados, QStringLiteral("SELECT CODIGOORDEM, CODIGOCURSO FROM TABSERIE WHERE CODIGOSERIE = :C"),
                  {{QStringLiteral("C"), codigo}});
        if (!serie || serie->Eof())
            return false;
        // The log line names the order and the course, which the caller does not pass and which
        // are gone once the row is deleted, so they are read first. Order 3 in course 4 gives
        // "EXCLUSÃO DA 3ª SÉRIE DO REGISTRO N° 4 DE CURSOS". An unknown key ends before this with
        // false and no message.
        const int ordem = serie->Valor(0).toInt();
        const int curso = serie->Valor(1).toInt();
        Executar(*m_dados, QStringLiteral("DELETE FROM TABSERIE WHERE CODIGOSERIE = :C"),
                 {{QStringLiteral("C"), codigo}});
        VelkorLog::Registra(QStringLiteral("EXCLUSÃO DA %1ª SÉRIE DO REGISTRO N° %2 DE CURSOS").arg(ordem).arg(curso));
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // The user gets a message when related rows block the deletion, since that is something
        // they can act on. Other errors give false alone. The unit of work has already ended here,
        // because it was declared inside the try block.
        if (RecusaChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos "
                                            "vinculados à mesma.")
                                 .arg(QStringLiteral("série")));
        return false;
    }
}

std::unique_ptr<TDisciplina> TLGSeries::RecuperarDisciplina(int codigo)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    return disciplinas ? disciplinas->RecuperarDisciplina(codigo) : nullptr;
}

bool TLGSeries::PersistirDisciplina(EnAcao::Valores acao, TSerie& serie, TDisciplina& disciplina)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    return disciplinas && disciplinas->PersistirDisciplina(acao, serie, disciplina);
}

bool TLGSeries::ExcluirDisciplina(const TDisciplina& disciplina, const TSerie& serie)
{
    TLGDisciplinas* disciplinas = LogicaDisciplinas();
    return disciplinas && disciplinas->ExcluirDisciplina(disciplina, serie);
}

bool TLGSeries::ExcluirPeriodoLetivo(const TPeriodoLetivo& periodo)
{
    TLGPeriodosLetivos* periodos = LogicaPeriodos();
    return periodos && periodos->ExcluirPeriodoLetivo(periodo);
}

std::unique_ptr<TCurso> TLGSeries::RecuperarCurso(int codigoCurso)
{
    return DependenciasSeries::RecuperarCurso(codigoCurso);
}

TPeriodoAno* TLGSeries::RecuperarPeriodoAno(int codigoCurso)
{
    // The object is replaced, not refilled, so no setting of the previous course remains. The
    // pointer returned stays owned by this object and lasts until the next call or the next
    // RecuperarSerie.
    m_periodoAno = std::make_unique<TPeriodoAno>();
    // The calendar logic, made for the call when there is none.
    TUsoCalendarios calendarios;
    calendarios->RecuperarPeriodoAnoCurso(codigoCurso, *m_periodoAno);
    return m_periodoAno.get();
}

// --- lookups within a course ------------------------------------------------

QStringList TLGSeries::ListarOrdensSeries(int codigoCurso)
{
    QStringList ordens = Textos(*m_dados,
                                QStringLiteral("SELECT CODIGOORDEM FROM TABSERIE WHERE CODIGOCURSO = :CURSO "
                                               "ORDER BY CODIGOORDEM"),
                                {{QStringLiteral("CURSO"), codigoCurso}});
    // The suffix is for display: orders 1 and 2 come out as "1ª" and "2ª". Code that needs the
    // number back has to remove the last character first.
    for (QString& ordem : ordens)
        ordem += QStringLiteral("ª");
    return ordens;
}

int TLGSeries::CodigoSeriePorNome(int codigoCurso, const QString& nome)
{
    return Inteiro(
        *m_dados,
        QStringLiteral("SELECT FIRST 1 CODIGOSERIE FROM TABSERIE WHERE CODIGOCURSO = :CURSO AND NOME = :NOME "
                       "ORDER BY CODIGOSERIE"),
        {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("NOME"), nome}});
}

bool TLGSeries::ExisteOrdemSerie(int codigoCurso, int ordem, int codigoSerie)
{
    // The series being edited is left out, so saving it with its own order is not taken as a
    // duplicate. For a new series, a key of 0 leaves out no stored row and the whole course is
    // checked.
    return Existe(*m_dados,
                  QStringLiteral("SELECT 1 FROM TABSERIE WHERE CODIGOCURSO = :CURSO AND CODIGOORDEM = :ORDEM "
                                 "AND CODIGOSERIE <> :SERIE"),
                  {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("ORDEM"), ordem},
                   {QStringLiteral("SERIE"), codigoSerie}});
}

bool TLGSeries::ExisteNomeSerie(int codigoCurso, int codigoSerie, const QString& nome)
{
    // Here the series key comes before the value tested, while in ExisteOrdemSerie and
    // ExisteEtapaSerie it comes last. In those two, the arguments are all int, so a swap would
    // compile and check the wrong thing.
    return Existe(*m_dados,
                  QStringLiteral("SELECT 1 FROM TABSERIE WHERE CODIGOCURSO = :CURSO AND NOME = :NOME "
                                 "AND CODIGOSERIE <> :SERIE"),
                  {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("NOME"), nome},
                   {QStringLiteral("SERIE"), codigoSerie}});
}

bool TLGSeries::ExisteEtapaSerie(int codigoCurso, int codigoSerieEtapa, int codigoSerie)
{
    return Existe(*m_dados,
                  QStringLiteral("SELECT 1 FROM TABSERIE WHERE CODIGOCURSO = :CURSO AND CODIGOSERIEETAPA = :ETAPA "
                                 "AND CODIGOSERIE <> :SERIE"),
                  {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("ETAPA"), codigoSerieEtapa},
                   {QStringLiteral("SERIE"), codigoSerie}});
}

bool TLGSeries::SerieTemNotas(int codigoSerie)
{
    // A grade row is tied to its period and not to the series, so the search goes through the
    // period table. FIRST 1 ends it at the first grade found, as the number of grades does not
    // matter.
    return Existe(*m_dados,
                  QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA N JOIN TABPERIODOSLETIVOS P "
                                 "ON P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO WHERE P.CODIGOSERIE = :SERIE"),
                  {{QStringLiteral("SERIE"), codigoSerie}});
}

// --- census stages ----------------------------------------------------------

QStringList TLGSeries::ListarSeriesEtapas(int etapaCurso, int modalidadeCurso)
{
    // The stages with a case take their names from fixed lists and ignore the modality; the rest
    // are read from the database by stage and modality. Stages 6 and 14 are combinations: 6 joins
    // the lists of 4 and 5 in that order, and 14 puts the list of 1 before them.
    switch (etapaCurso) {
    case 1:
        return EnSerieEtapa::ListaEducacaoInfantil();
    case 4:
        return EnSerieEtapa::ListaFundamentalSeries();
    case 5:
        return EnSerieEtapa::ListaFundamentalAnos();
    case 6:
        return EnSerieEtapa::ListaFundamentalSeries() + EnSerieEtapa::ListaFundamentalAnos();
    case 10:
        return EnSerieEtapa::ListaEducacaoProfissional();
    case 11:
        return EnSerieEtapa::ListaEjaPresencial() + EnSerieEtapa::ListaEjaSemiPresencial();
    case 14:
        return EnSerieEtapa::ListaEducacaoInfantil() + EnSerieEtapa::ListaFundamentalSeries() +
               EnSerieEtapa::ListaFundamentalAnos();
    default:
        return Textos(*m_dados,
                      QStringLiteral("SELECT E.NOME FROM TABSERIEETAPA E JOIN TABMODALIDADESERIEETAPA M "
                                     "ON M.CODIGOSERIEETAPA = E.CODIGOSERIEETAPA "
                                     "WHERE M.CODIGOMODALIDADE = :MODALIDADE AND E.CODIGOETAPA = :ETAPA "
                                     "ORDER BY E.CODIGOSERIEETAPA"),
                      {{QStringLiteral("MODALIDADE"), modalidadeCurso}, {QStringLiteral("ETAPA"), etapaCurso}});
    }
}

int TLGSeries::CodigoSerieEtapaPorNome(int etapaCurso, const QString& nome)
{
    // Follows the combined stages of ListarSeriesEtapas: a name chosen under stage 6 is stored
    // under 4 or 5, so looking for 6 itself would miss it. Stage 14 is widened to 1, 2, 4 and 5
    // for the same reason. A new combined stage has to be added in both methods.
    QString etapas = QStringLiteral("CODIGOETAPA = :ETAPA");
    if (etapaCurso == 6)
        etapas = QStringLiteral("CODIGOETAPA IN (4, 5)");
    else if (etapaCurso == 14)
        etapas = QStringLiteral("CODIGOETAPA IN (1, 2, 4, 5)");
    TParametros parametros{{QStringLiteral("NOME"), nome}};
    // The parameter goes in only when the text contains :ETAPA, that is, when neither IN list was
    // chosen. This test must stay in step with the two branches above.
    if (etapaCurso != 6 && etapaCurso != 14)
        parametros.append({QStringLiteral("ETAPA"), etapaCurso});
    // Under a combined stage the same name may occur more than once; the lowest key is then taken.
    return Inteiro(*m_dados,
                   QStringLiteral("SELECT FIRST 1 CODIGOSERIEETAPA FROM TABSERIEETAPA WHERE NOME = :NOME AND ") +
                       etapas + QStringLiteral(" ORDER BY CODIGOSERIEETAPA"),
                   parametros);
}

QString TLGSeries::NomeSerieEtapa(int codigoSerieEtapa)
{
    return Texto(*m_dados, QStringLiteral("SELECT NOME FROM TABSERIEETAPA WHERE CODIGOSERIEETAPA = :C"),
                 {{QStringLiteral("C"), codigoSerieEtapa}});
}

// --- periods named in formulas ----------------------------------------------

QString TLGSeries::AvaliacaoPeriodo(int codigoSerie, int ordem)
{
    // Gives the stored text of the evaluation type, which FormulaUsaPeriodoConceito compares with
    // the text of EnTipoAvaliacao, so both must keep the same spelling.
    return Texto(*m_dados,
                 QStringLiteral("SELECT FIRST 1 AVALIACAO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                                "AND CODIGOORDEM = :ORDEM"),
                 {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("ORDEM"), ordem}});
}

bool TLGSeries::ExistePeriodoOrdemTipo(int codigoSerie, int ordem, const QString& tipo)
{
    return Existe(*m_dados,
                  QStringLiteral("SELECT 1 FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE AND CODIGOORDEM = :ORDEM "
                                 "AND TIPO = :TIPO"),
                  {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("ORDEM"), ordem},
                   {QStringLiteral("TIPO"), tipo}});
}

bool TLGSeries::ExistePeriodoAvaliacao(int codigoSerie, const QString& avaliacao)
{
    return Existe(*m_dados,
                  QStringLiteral("SELECT FIRST 1 1 FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                                 "AND AVALIACAO = :AVALIACAO"),
                  {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("AVALIACAO"), avaliacao}});
}

bool TLGSeries::PeriodosFormulaValidos(int codigoSerie, const QString& formula, const QString& tipo)
{
    // Each period named must exist in the series with the given type. "B1+B" fails at the second
    // letter: its order is -1, and the test above 0 refuses it before any query. "B" and "P" are
    // treated alike, as the type comes from the caller. A formula with no period passes.
    return PercorrerPeriodos(formula, [&](int ordem) {
        return ordem > 0 && ExistePeriodoOrdemTipo(codigoSerie, ordem, tipo);
    });
}

bool TLGSeries::FormulaUsaPeriodoConceito(int codigoSerie, const QString& formula)
{
    const QString conceito = EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalConceito);
    // The callback says whether to go on, so it is true while the period is not evaluated by
    // concept, and the result is negated. With "(B1+B2)/2" where the second period uses concepts,
    // order 1 continues, order 2 stops the walk with false, and the method gives true. A formula
    // naming no period gives false.
    return !PercorrerPeriodos(formula, [&](int ordem) { return AvaliacaoPeriodo(codigoSerie, ordem) != conceito; });
}

// --- calculation inputs -----------------------------------------------------

std::unique_ptr<TListaSeriesCalculo> TLGSeries::ListarSeriesCalculo(const TCurso* curso)
{
    // The rules below mix series columns with values of the course and its calendar, so both must
    // be present and saved. Null stands for every way of having nothing to calculate: these
    // missing inputs, a failed query or a course without series. Callers need a single test.
    if (!curso || curso->Codigo() <= 0 || !curso->Calendario() || curso->Calendario()->Codigo() <= 0)
        return nullptr;
    const TCalendario& calendario = *curso->Calendario();
    auto consulta =
        Abrir(*m_dados,
              QStringLiteral("SELECT CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, MODULO, NOME, "
                             "CARGAHORARIA, AULASDIA, AVALIACAO, FORMULAMEDIA, FORMULAMEDIAFINAL "
                             "FROM TABSERIE WHERE CODIGOCURSO = :CURSO ORDER BY CODIGOORDEM"),
              {{QStringLiteral("CURSO"), curso->Codigo()}});
    if (!consulta)
        return nullptr;
    auto lista = std::make_unique<TListaSeriesCalculo>();
    for (; !consulta->Eof(); consulta->Proximo()) {
        const QString mediaFinal = consulta->Campo(QStringLiteral("FORMULAMEDIAFINAL")).toString();
        // Designated initialisers must follow the order in which TRegrasCalculo declares its
        // fields, so a new field goes in at its declared place. The final-average text is passed
        // raw next to the criterion derived from it: the criterion tells whether that text is to
        // be read as a formula.
        auto serie = std::make_unique<TSerieCalculo>(TRegrasCalculo{
            .DiasLetivos = calendario.Dias(),
            .Modulo = TiposEnumerados::StrToModulo(consulta->Campo(QStringLiteral("MODULO")).toString()),
            .TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(consulta->Campo(QStringLiteral("AVALIACAO")).toString()),
            .AulasDia = consulta->Campo(QStringLiteral("AULASDIA")).toDouble(),
            .FormulaMedia = consulta->Campo(QStringLiteral("FORMULAMEDIA")).toString(),
            .FormulaMediaFinal = mediaFinal,
            .RegrasArredondamento = curso->RegrasArredondamento(),
            .CriterioMediaFinal = EnCriterioMediaFinal::StrToCriterioMediaFinal(mediaFinal),
            .ArredondaMedia = curso->ArredondaMedia(),
            .CasasDecimais = calendario.CasasDecimaisNota(),
            .MinimoAprovacao = calendario.MinimoAprovacao()});
        serie->SetCodigoSerie(consulta->Campo(QStringLiteral("CODIGOSERIE")).toInt());
        lista->Adiciona(std::move(serie));
    }
    if (lista->Vazia())
        return nullptr;
    return lista;
}

// --- series search ----------------------------------------------------------

TOrigemDados* TLGSeries::CriarOrigemLocalizarSeries(int slot, int filtro, const QString& nome)
{
    // The filter narrows by modality on top of the join; a value other than 1, 2 or 3 adds nothing
    // and shows all series.
    QString condicao = kJuncaoLocalizar;
    // A course without a modality has to appear under this filter. In SQL, null NOT IN (5, 6) is
    // not true and would drop the row; COALESCE turns null into 0, which passes.
    if (filtro == 1)
        condicao += QStringLiteral(" AND COALESCE(TABCURSO.CODIGOMODALIDADE, 0) NOT IN (5, 6)");
    else if (filtro == 2)
        condicao += QStringLiteral(" AND TABCURSO.CODIGOMODALIDADE = 6");
    else if (filtro == 3)
        condicao += QStringLiteral(" AND TABCURSO.CODIGOMODALIDADE = 5");
    // A slot that already has a source keeps it and gets the new condition, so views tied to it
    // need not be connected again. The name is used only on creation. A failed refresh is logged,
    // and the source is still returned.
    if (TOrigemDados* origem = m_dados->OrigemDados(slot)) {
        origem->DefinirCondicao(condicao);
        try {
            origem->Atualiza();
        } catch (const std::exception& erro) {
            qWarning("Busca de séries não atualizada: %s", erro.what());
        }
        return origem;
    }
    m_dados->CriaOrigemDados(slot, nome, kOrdemLocalizar, condicao, kConsultaLocalizar);
    return m_dados->OrigemDados(slot);
}

TOrigemDados* TLGSeries::OrigemDados(int slot) const
{
    // Null for a slot without a source, which is how the method above tells creation from reuse.
    return m_dados->OrigemDados(slot);
}

void TLGSeries::FiltrarLocalizarSeries(const QString& texto, const TCondicao& condicaoBase)
{
    TOrigemDados* origem = m_dados->OrigemDados(kSlotLocalizar);
    if (!origem)
        return;
    // The text is looked for in the series name or the course name, with outer blanks removed, so
    // " ano " searches for "ano". No join is added here: the base condition must already carry it,
    // along with any modality filter that should stay in force.
    origem->DefinirCondicao(TCondicao::E(
        condicaoBase, TCondicao::Contem({QStringLiteral("TABSERIE.NOME"), QStringLiteral("TABCURSO.NOME")},
                                        QStringLiteral("TEXTO"), texto.trimmed())));
    try {
        // A search that fails is logged and goes no further, so an error while the user filters
        // does not escape to the caller.
        origem->Atualiza();
    } catch (const std::exception& erro) {
        qWarning("Busca de séries não atualizada: %s", erro.what());
    }
}
