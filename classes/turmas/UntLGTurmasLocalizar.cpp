// TLGTurmas: the finders' data source and conditions, multi-grade groups
// and the lookups the class windows make in other modules.
#include "UntLGTurmas.h"
#include "UntLGTurmasPassos.h"

#include "ClsCurso.h"
#include "ClsDisciplina.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntLGSeries.h"
#include "UntLGServidores.h"
#include "UntOrigemDados.h"
#include "UntServicosTurmas.h"

using namespace ServicosTurmas;

namespace {
// One slot serves all the finders, so only the last search prepared is in it. Slot 0 is the one
// AtualizarConsulta refreshes for the grid of classes.
const int kSlotLocalizar = 1;

// Nome is more than a label: PrepararSlotLocalizacao compares it to decide whether the slot can be
// reused. Two searches with different columns need different names.
struct TBuscaTurmas {
    QString Nome;
    QString Consulta;
    QString Ordem;
};

// The conditions also use TIPOTURMA and SITUACAO, which are not selected here: a condition can
// name columns of VISTURMAS outside this list.
const TBuscaTurmas kBuscaRegular{
    QStringLiteral("LOCALIZARTURMAS"),
    QStringLiteral("SELECT CODIGOTURMA, CODIGOSERIE, CODIGOCURSO, CODIGOESCOLA, NOME, TURNO, SERIE, CURSO, ESCOLA "
                   "FROM VISTURMAS"),
    QStringLiteral("ESCOLA, CURSO, NOME")};
const TBuscaTurmas kBuscaAEE{QStringLiteral("LOCALIZARTURMASAEE"),
                             QStringLiteral("SELECT CODIGOTURMA, CODIGOESCOLA, NOME, TURNO, ESCOLA FROM VISTURMAS"),
                             QStringLiteral("ESCOLA, NOME")};
const TBuscaTurmas kBuscaComplementar{
    QStringLiteral("LOCALIZARTURMASCOMPLEMENTARES"),
    QStringLiteral("SELECT CODIGOTURMA, CODIGOESCOLA, NOME, TURNO, ESCOLA FROM VISTURMAS"),
    QStringLiteral("ESCOLA, NOME")};

// The starting condition of the regular searches. The AEE and complementary searches read the same
// view and are told apart by their own TIPOTURMA.
const QString kRegular = QStringLiteral("TIPOTURMA = 'REGULAR'");

// The course and the order of a series, read directly: a finder must not
// need the series logic to exist.
struct TSerieCurso {
    int Curso = 0;
    int Ordem = 0;
    int Etapa = 0;
};
}  // namespace

// ----- the finders' data source -----

TOrigemDados* TLGTurmas::PrepararSlotLocalizacao(const QString& nome, const QString& consulta, const QString& ordem,
                                                 const TCondicao& condicao)
{
    TOrigemDados* origem = m_dados->OrigemDados(kSlotLocalizar);
    // A slot built for another kind of search is rebuilt: the regular finder
    // must not show the AEE finder's columns, nor the other way round.
    if (!origem || origem->Nome() != nome) {
        // The rebuilt source takes the condition in two pieces, text and parameters, and both are
        // needed for the named values to be bound.
        m_dados->CriaOrigemDados(kSlotLocalizar, nome, ordem, condicao.Texto, consulta, condicao.Parametros);
        // Looked up again because the pointer read above is null or refers to the source that has
        // just been replaced.
        return m_dados->OrigemDados(kSlotLocalizar);
    }
    // The same kind of search keeps its source and columns. The condition is replaced, not added
    // to, so text typed in an earlier search does not narrow this one; Atualiza then reads the
    // rows again.
    origem->DefinirCondicao(condicao);
    origem->Atualiza();
    return origem;
}

TOrigemDados* TLGTurmas::PrepararLocalizacao()
{
    return PrepararSlotLocalizacao(kBuscaRegular.Nome, kBuscaRegular.Consulta, kBuscaRegular.Ordem, kRegular);
}

TOrigemDados* TLGTurmas::PrepararLocalizacaoAEE()
{
    return PrepararSlotLocalizacao(kBuscaAEE.Nome, kBuscaAEE.Consulta, kBuscaAEE.Ordem,
                                   QStringLiteral("TIPOTURMA = 'AEE'"));
}

TOrigemDados* TLGTurmas::PrepararLocalizacaoComplementares()
{
    return PrepararSlotLocalizacao(kBuscaComplementar.Nome, kBuscaComplementar.Consulta, kBuscaComplementar.Ordem,
                                   QStringLiteral("TIPOTURMA = 'ATIVIDADE COMPLEMENTAR'"));
}

// Starts from the regular classes and adds a restriction for each flag. codigoTurma counts only
// with somenteAbertas, and codigoSerie only with restringirModalidades: series 12, class 7 and
// only somenteAbertas set gives the open classes with the rule for class 7, and 12 is ignored.
TOrigemDados* TLGTurmas::PrepararLocalizacaoFiltrada(int codigoSerie, int codigoTurma, bool restringirModalidades,
                                                     bool somenteAbertas)
{
    TCondicao condicao(kRegular);
    if (somenteAbertas) {
        condicao = TCondicao::E(condicao, QStringLiteral("SITUACAO = 'EM ABERTA'"));
        // Removes the other classes of the same course at the same school. If class 7 is of course
        // 3 at school 2, another class of course 3 at school 2 is left out, while class 7 itself,
        // a class of course 3 at school 5 and one of course 4 at school 2 remain, provided they
        // are open.
        if (codigoTurma > 0)
            condicao = TCondicao::E(
                condicao, TCondicao(QStringLiteral("CODIGOTURMA = :TURMAF OR CODIGOCURSO <> (SELECT S.CODIGOCURSO "
                                                   "FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                                   "WHERE T.CODIGOTURMA = :TURMAF) OR CODIGOESCOLA <> (SELECT "
                                                   "T.CODIGOESCOLA FROM TABTURMA T WHERE T.CODIGOTURMA = :TURMAF)"),
                                    {{QStringLiteral("TURMAF"), codigoTurma}}));
    }
    if (restringirModalidades) {
        condicao = TCondicao::E(condicao, QStringLiteral("CODIGOCURSO NOT IN (SELECT CODIGOCURSO FROM TABCURSO "
                                                         "WHERE CODIGOMODALIDADE IN (5, 6))"));
        // Within the course of the given series, only series of the same or a later order remain;
        // other courses are not limited by order. For a series of order 3, orders 3 and 4 of its
        // course pass and order 2 does not.
        if (codigoSerie > 0)
            condicao = TCondicao::E(
                condicao,
                TCondicao(QStringLiteral("CODIGOSERIE IN (SELECT S.CODIGOSERIE FROM TABSERIE S, TABSERIE R "
                                         "WHERE R.CODIGOSERIE = :SERIEF AND S.CODIGOCURSO = R.CODIGOCURSO "
                                         "AND S.CODIGOORDEM >= R.CODIGOORDEM) OR CODIGOCURSO <> (SELECT CODIGOCURSO "
                                         "FROM TABSERIE WHERE CODIGOSERIE = :SERIEF)"),
                          {{QStringLiteral("SERIEF"), codigoSerie}}));
    }
    return PrepararSlotLocalizacao(kBuscaRegular.Nome, kBuscaRegular.Consulta, kBuscaRegular.Ordem, condicao);
}

// The base is the open regular classes, and resultadoFinal chooses what is added. A result outside
// 6, 9, 13 and 14 adds nothing, and neither does 6 when the school or the series is missing.
TOrigemDados* TLGTurmas::PrepararLocalizacaoMovimentacao(int codigoEscola, int codigoSerie, int resultadoFinal,
                                                         int codigoTurma)
{
    TCondicao condicao = TCondicao::E(kRegular, QStringLiteral("SITUACAO = 'EM ABERTA'"));
    // The order comparison is left as %1 for the two uses below. The outer parentheses matter: one
    // use puts an AND before this text, and without them the part about another course would
    // escape that AND.
    const QString outroCursoOuOrdem =
        QStringLiteral("(CODIGOSERIE IN (SELECT S.CODIGOSERIE FROM TABSERIE S, TABSERIE R WHERE R.CODIGOSERIE = "
                       ":SERIEM AND S.CODIGOCURSO = R.CODIGOCURSO AND S.CODIGOORDEM %1 R.CODIGOORDEM) OR "
                       "CODIGOCURSO <> (SELECT CODIGOCURSO FROM TABSERIE WHERE CODIGOSERIE = :SERIEM))");
    if (resultadoFinal == 6 && codigoEscola > 0 && codigoSerie > 0) {
        // A transfer: another school, or another course at the same school.
        condicao = TCondicao::E(condicao, TCondicao(QStringLiteral("CODIGOESCOLA <> :ESCOLAM OR CODIGOCURSO <> "
                                                                   "(SELECT CODIGOCURSO FROM TABSERIE WHERE "
                                                                   "CODIGOSERIE = :SERIEM)"),
                                                    {{QStringLiteral("ESCOLAM"), codigoEscola},
                                                     {QStringLiteral("SERIEM"), codigoSerie}}));
    } else if (resultadoFinal == 9 || resultadoFinal == 13 || resultadoFinal == 14) {
        // These results keep the search in the given school, the opposite of the transfer above;
        // without a school code there is no limit by school.
        if (codigoEscola > 0)
            condicao = TCondicao::E(condicao, TCondicao(QStringLiteral("CODIGOESCOLA = :ESCOLAM"),
                                                        {{QStringLiteral("ESCOLAM"), codigoEscola}}));
        if (codigoSerie > 0) {
            // A series that is not found, or has no stage, gives 0 and so takes the stricter
            // branch.
            const int etapa = RecuperarEtapaSerie(codigoSerie);
            // Stages 1 to 3 accept a series of the same order, so the given class has to be
            // excluded by its code. The others require a later order. For a series of order 2,
            // stage 2 admits orders 2 and 3 of the course, while stage 15 admits 3 but not 2.
            if (etapa >= 1 && etapa <= 3)
                condicao = TCondicao::E(
                    condicao, TCondicao(QStringLiteral("CODIGOTURMA <> :TURMAM AND ") +
                                            outroCursoOuOrdem.arg(QStringLiteral(">=")),
                                        {{QStringLiteral("TURMAM"), codigoTurma},
                                         {QStringLiteral("SERIEM"), codigoSerie}}));
            else
                condicao = TCondicao::E(condicao, TCondicao(outroCursoOuOrdem.arg(QStringLiteral(">")),
                                                            {{QStringLiteral("SERIEM"), codigoSerie}}));
        }
    }
    return PrepararSlotLocalizacao(kBuscaRegular.Nome, kBuscaRegular.Consulta, kBuscaRegular.Ordem, condicao);
}

TOrigemDados* TLGTurmas::OrigemDadosLocalizacao(int slot) const
{
    return m_dados->OrigemDados(slot);
}

// Before a finder has been prepared there is no source, and the result is an empty condition.
// Afterwards it is the condition now in force, including text that FiltrarLocalizacao has added.
TCondicao TLGTurmas::CondicaoLocalizacao() const
{
    const TOrigemDados* origem = m_dados->OrigemDados(kSlotLocalizar);
    return origem ? origem->Condicao() : TCondicao();
}

// `base` has to be the condition without typed text, as read when the finder opened. Each call
// joins the new text to it and replaces the slot's condition, so going from "ana" to "an" widens
// the result again; passing the current condition instead would pile the texts up.
void TLGTurmas::FiltrarLocalizacao(const QString& texto, const TCondicao& base, bool incluirCurso)
{
    TOrigemDados* origem = m_dados->OrigemDados(kSlotLocalizar);
    if (!origem)
        return;
    QStringList campos{QStringLiteral("NOME")};
    if (incluirCurso)
        campos << QStringLiteral("CURSO");
    origem->DefinirCondicao(TCondicao::E(base, TCondicao::Contem(campos, QStringLiteral("TEXTO"), texto.trimmed())));
    origem->Atualiza();
}

// Only the regular search also looks in CURSO: the AEE and complementary searches do not show a
// course, so a match there would be hard for the user to understand.
void TLGTurmas::FiltrarLocalizacaoTurmas(const QString& texto, const TCondicao& base)
{
    FiltrarLocalizacao(texto, base, true);
}

void TLGTurmas::FiltrarLocalizacaoTurmasAEE(const QString& texto, const TCondicao& base)
{
    FiltrarLocalizacao(texto, base, false);
}

void TLGTurmas::FiltrarLocalizacaoTurmasComplementares(const QString& texto, const TCondicao& base)
{
    FiltrarLocalizacao(texto, base, false);
}

// ----- multi-grade groups -----

std::unique_ptr<TListaTurmasMultiDependente> TLGTurmas::ListarTurmasMultiCandidatas(int codigoEtapa, int codigoTurma,
                                                                                     int codigoEscola,
                                                                                     int codigoCurso)
{
    // Stages 43 and 44 may be grouped with each other, and so may 46 and 47: stage 46 restricts
    // the candidates to series of 46 or 47. Another stage leaves the text empty and adds no
    // restriction.
    QString etapas;
    if (codigoEtapa == 43 || codigoEtapa == 44)
        etapas = QStringLiteral(" AND S.CODIGOSERIEETAPA IN (43, 44)");
    else if (codigoEtapa == 46 || codigoEtapa == 47)
        etapas = QStringLiteral(" AND S.CODIGOSERIEETAPA IN (46, 47)");
    try {
        // A candidate is of the same course and school, is not the class itself, and either
        // depends on this class already or belongs to no group. A class that depends on another
        // one is left out by its filled TIPOMULTI. The order is by position: series name, then
        // class name.
        auto c = Consultar(QStringLiteral("SELECT DISTINCT T.CODIGOTURMA, T.NOME AS TURMA, S.NOME AS SERIE "
                                          "FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                          "WHERE S.CODIGOCURSO = :CURSO AND T.CODIGOESCOLA = :ESCOLA "
                                          "AND T.CODIGOTURMA <> :TURMA AND (T.CODIGOTURMAMULTI = :TURMA "
                                          "OR T.TIPOMULTI IS NULL OR T.TIPOMULTI = '')") +
                               etapas + QStringLiteral(" ORDER BY 3, 2"),
                           {{QStringLiteral("CURSO"), codigoCurso},
                            {QStringLiteral("ESCOLA"), codigoEscola},
                            {QStringLiteral("TURMA"), codigoTurma}});
        // The result is null, not an empty list, when there are no candidates. A failed query also
        // gives null, so callers must test the pointer and cannot tell the two apart.
        if (c->Eof())
            return nullptr;
        auto lista = std::make_unique<TListaTurmasMultiDependente>();
        for (; !c->Eof(); c->Proximo()) {
            auto turma = std::make_unique<TTurmaMultiDependente>();
            turma->SetCodigoTurma(c->Valor(0).toInt());
            turma->SetNomeTurma(c->Valor(1).toString());
            turma->SetNomeSerie(c->Valor(2).toString());
            lista->Adiciona(std::move(turma));
        }
        return lista;
    } catch (const DBConnectionException&) {
        // A lost connection is passed on to the caller and not presented as a lack of candidates.
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Adds to the list the class already has without clearing it, so it expects a class whose
// dependents have not been read yet. The LEFT JOIN keeps a dependent whose series is not found.
// After an error other than a lost connection, the list stays with the rows read so far.
void TLGTurmas::RecuperarTurmasMultiDependentes(TTurmaRegular& turma)
{
    try {
        auto c = Consultar(QStringLiteral("SELECT T.CODIGOTURMA, T.NOME, S.NOME FROM TABTURMA T "
                                          "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                          "WHERE T.CODIGOTURMAMULTI = :TURMA ORDER BY T.CODIGOTURMA"),
                           {{QStringLiteral("TURMA"), turma.Codigo()}});
        for (; !c->Eof(); c->Proximo()) {
            auto dependente = std::make_unique<TTurmaMultiDependente>();
            dependente->SetCodigoTurma(c->Valor(0).toInt());
            dependente->SetNomeTurma(c->Valor(1).toString());
            dependente->SetNomeSerie(c->Valor(2).toString());
            turma.TurmasMultiDependentes()->Adiciona(std::move(dependente));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Applies the pending changes of the group in one logical transaction.
bool TLGTurmas::PersistirListaTurmasMultiDependentes(const TTurmaRegular& turma)
{
    return PassosTurmas::EmTransacao(QStringLiteral("PersistirListaTurmasMultiDependentes"), [&] {
        for (const TTurmaMultiDependente* dependente : *turma.TurmasMultiDependentes()) {
            // The whole set of actions is compared: only a dependent carrying exactly Inclusao or
            // exactly Exclusao is touched. An empty set, or one with two actions, is passed over.
            if (dependente->Acao() == EnAcoes{EnAcao::Inclusao})
                PersistirDependenciaTurmaMulti(dependente->CodigoTurma(), turma);
            else if (dependente->Acao() == EnAcoes{EnAcao::Exclusao})
                ExcluirDependenciaTurmaMulti(dependente->CodigoTurma());
        }
        return true;
    });
}

// The dependent class is given the main class's hours, weekdays and location, with its own type
// fixed as DEPENDENTE. If the main class runs from 7:30 on Mondays, those are the values sent for
// the dependent, so a later change in the main class reaches it only by running this again.
bool TLGTurmas::PersistirDependenciaTurmaMulti(int codigoDependente, const TTurmaRegular& principal)
{
    return PassosTurmas::EmTransacao(QStringLiteral("PersistirDependenciaTurmaMulti"), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRDEPTURMAMULTI"));
        const auto par = [&](const char* nome, const QVariant& valor) { p->SetParametro(QLatin1String(nome), valor); };
        par("INCODIGOTURMA", codigoDependente);
        par("INCODIGOTURMAMULTI", principal.Codigo());
        par("INCODIGOSERIEETAPAMULTI", NuloSeZero(principal.CodigoSerieEtapaMulti()));
        par("INHORAINICIAL", principal.HoraInicial());
        par("INMINUTOINICIAL", principal.MinutoInicial());
        par("INHORAFINAL", principal.HoraFinal());
        par("INMINUTOFINAL", principal.MinutoFinal());
        par("INTURMAMULTI", SimNao(principal.TurmaMulti()));
        par("INTIPOMULTI", QStringLiteral("DEPENDENTE"));
        par("INESTUDASEGUNDA", SimNao(principal.EstudaSegunda()));
        par("INESTUDATERCA", SimNao(principal.EstudaTerca()));
        par("INESTUDAQUARTA", SimNao(principal.EstudaQuarta()));
        par("INESTUDAQUINTA", SimNao(principal.EstudaQuinta()));
        par("INESTUDASEXTA", SimNao(principal.EstudaSexta()));
        par("INESTUDASABADO", SimNao(principal.EstudaSabado()));
        par("INESTUDADOMINGO", SimNao(principal.EstudaDomingo()));
        // An uninformed location goes as null and not as the number of its enumerator, so it is
        // not stored as a location.
        par("INLOCALDIFERENCIADO", principal.LocalDiferenciado() == EnLocalDiferenciadoTurma::LocalNaoInformado
                                       ? QVariant()
                                       : QVariant(int(principal.LocalDiferenciado())));
        p->Executar();
        return true;
    });
}

// Undoes only the link: the hours and weekdays received from the main class stay. With TIPOMULTI
// null again, the class can reappear in ListarTurmasMultiCandidatas.
bool TLGTurmas::ExcluirDependenciaTurmaMulti(int codigo)
{
    return ExecutarEm(QStringLiteral("ExcluirDependenciaTurmaMulti"),
                      QStringLiteral("UPDATE TABTURMA SET CODIGOTURMAMULTI = NULL, CODIGOSERIEETAPAMULTI = NULL, "
                                     "TURMAMULTI = 'NÃO', TIPOMULTI = NULL WHERE CODIGOTURMA = :TURMA"),
                      {{QStringLiteral("TURMA"), codigo}});
}

// ----- lookups -----

std::unique_ptr<TDisciplina> TLGTurmas::RecuperarDisciplina(int codigo)
{
    // The series logic is held only during the call; the discipline returned belongs to the caller
    // and does not depend on it.
    TUsoLogica<TLGSeries> series;
    return series->RecuperarDisciplina(codigo);
}

std::unique_ptr<TSerie> TLGTurmas::RecuperarSerie(int codigo)
{
    TUsoLogica<TLGSeries> series;
    return series->RecuperarSerie(codigo);
}

std::unique_ptr<TCurso> TLGTurmas::RecuperarCurso(int codigo)
{
    TUsoCursos cursos;
    return cursos->RecuperarCurso(codigo);
}

std::unique_ptr<TEscola> TLGTurmas::RecuperarEscola(int codigo)
{
    // The school logic made here is freed with this object.
    CriarDependencias();
    // Read only after CriarDependencias, which may have just made it. If there is still no school
    // logic, the result is null, which callers must test.
    TLGEscolas* escolas = TLGEscolas::Instancia();
    if (!escolas)
        return nullptr;
    return escolas->RecuperarEscola(codigo, true, true, true);
}

// Returns 0 when the class does not exist or its series or course is not found, because the inner
// joins give no row and an invalid value converts to 0.
int TLGTurmas::RecuperarModalidadeTurma(int codigoTurma)
{
    return ConsultarValor(QStringLiteral("SELECT C.CODIGOMODALIDADE FROM TABTURMA T JOIN TABSERIE S "
                                         "ON S.CODIGOSERIE = T.CODIGOSERIE JOIN TABCURSO C ON C.CODIGOCURSO = "
                                         "S.CODIGOCURSO WHERE T.CODIGOTURMA = :TURMA"),
                          {{QStringLiteral("TURMA"), codigoTurma}})
        .toInt();
}

int TLGTurmas::RecuperarEtapaCurso(int codigoCurso)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOETAPA FROM TABCURSO WHERE CODIGOCURSO = :CURSO"),
                          {{QStringLiteral("CURSO"), codigoCurso}})
        .toInt();
}

// Returns 0 for an unknown series or one without a stage. PrepararLocalizacaoMovimentacao relies
// on this number to choose its comparison.
int TLGTurmas::RecuperarEtapaSerie(int codigoSerie)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOSERIEETAPA FROM TABSERIE WHERE CODIGOSERIE = :SERIE"),
                          {{QStringLiteral("SERIE"), codigoSerie}})
        .toInt();
}

// Covers schools with regular, complementary or AEE classes. EXISTS avoids one row per class, and
// DISTINCT joins schools that share a name, so the list can be shorter than the number of schools.
// Failures other than a lost connection give an empty list.
QStringList TLGTurmas::ListarNomesEscolasComTurmas()
{
    try {
        TTransacaoLogica transacao(QStringLiteral("TRANSACAO"));
        const QStringList nomes = ConsultarTextos(
            QStringLiteral("SELECT DISTINCT E.NOME FROM TABESCOLA E WHERE TRIM(COALESCE(E.NOME, '')) <> '' AND "
                           "(EXISTS (SELECT 1 FROM TABTURMA T WHERE T.CODIGOESCOLA = E.CODIGOESCOLA) OR "
                           "EXISTS (SELECT 1 FROM TABTURMASCOMPLEMENTARES T WHERE T.CODIGOESCOLA = E.CODIGOESCOLA) "
                           "OR EXISTS (SELECT 1 FROM TABTURMASAEE T WHERE T.CODIGOESCOLA = E.CODIGOESCOLA)) "
                           "ORDER BY E.NOME"));
        // Confirmed only after the names have been read; if the reading throws, this line is not
        // reached.
        transacao.Confirmar();
        return nomes;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

// The list is emptied only once the series has been read: a code of zero or less, a series that is
// not found or an error before that point leaves the earlier periods in place. It returns nothing,
// so the caller is not told which of these happened.
void TLGTurmas::RecuperarPeriodosLetivosSerie(int codigoSerie, TListaPeriodosLetivos& lista)
{
    if (codigoSerie <= 0)
        return;
    try {
        TUsoLogica<TLGSeries> series;
        // The series comes with its periods; they are read again only when it
        // has none (a second reading would append them twice).
        auto serie = series->RecuperarSerie(codigoSerie);
        if (!serie)
            return;
        if (!serie->ListaPeriodosLetivos() || serie->ListaPeriodosLetivos()->Quantidade() == 0)
            series->RecuperarPeriodosLetivos(serie.get());
        // The class takes the periods the series read: nothing is copied.
        lista.Limpar();
        // The items change hands with the list just emptied, and `serie`, which is freed on
        // leaving, ends up with none of the class's periods. A series without a list leaves the
        // class's list empty.
        if (TListaPeriodosLetivos* lidos = serie->ListaPeriodosLetivos())
            lista.TrocarItens(*lidos);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// A null class is ignored. The periods come from the class's series, so CodigoSerie must be filled
// before this call; the AEE and complementary versions work the same way.
void TLGTurmas::RecuperarPeriodosLetivosTurma(TTurmaRegular* turma)
{
    if (turma)
        RecuperarPeriodosLetivosSerie(turma->CodigoSerie(), *turma->PeriodosLetivos());
}

void TLGTurmas::RecuperarPeriodosLetivosTurmaAEE(TTurmaAEE* turma)
{
    if (turma)
        RecuperarPeriodosLetivosSerie(turma->CodigoSerie(), *turma->PeriodosLetivos());
}

void TLGTurmas::RecuperarPeriodosLetivosTurmaComp(TTurmaComplementar* turma)
{
    if (turma)
        RecuperarPeriodosLetivosSerie(turma->CodigoSerie(), *turma->PeriodosLetivos());
}

// ----- differentiated location -----

bool TLGTurmas::PermiteLocalDiferenciado(int local, const TEscola& escola)
{
    const auto marcado = [&](EnLocalFuncionamentoEscola::Valores valor) {
        return escola.LocaisFuncionamento()->MarcadoPorCodigo(int(valor)) != nullptr;
    };
    // Locations 0 and 1 accept a school with at least one of four places of operation, while 2 and
    // 3 each demand a specific one. A school marked only with Galpao may use 1 but not 2. An
    // unknown code is refused.
    switch (local) {
    case 0:
    case 1:
        return marcado(EnLocalFuncionamentoEscola::PredioEscolar) ||
               marcado(EnLocalFuncionamentoEscola::SalaOutraEscola) ||
               marcado(EnLocalFuncionamentoEscola::Galpao) ||
               marcado(EnLocalFuncionamentoEscola::OutroLocal);
    case 2: return marcado(EnLocalFuncionamentoEscola::UnidadeSocioeducativa);
    case 3: return marcado(EnLocalFuncionamentoEscola::UnidadePrisional);
    default: return false;
    }
}

// The cases must stay in step with those of PermiteLocalDiferenciado, since the text lists the
// places it tests. For an unknown code the text is empty although the location is refused, so an
// empty message does not mean permission.
QString TLGTurmas::MensagemLocalDiferenciado(int local)
{
    const QString inicio = QStringLiteral(" O campo 'Local diferenciado' só pode ser informado com o valor "
                                          "selecionado, ");
    const auto nome = [](EnLocalFuncionamentoEscola::Valores valor) {
        return QLatin1Char('\'') + EnLocalFuncionamentoEscola::ToStr(valor) + QLatin1Char('\'');
    };
    switch (local) {
    case 0:
    case 1:
        return inicio + QStringLiteral("quando a escola possuir algum dos locais de funcionamento: ") +
               nome(EnLocalFuncionamentoEscola::PredioEscolar) + QStringLiteral(", ") +
               nome(EnLocalFuncionamentoEscola::SalaOutraEscola) + QStringLiteral(", ") +
               nome(EnLocalFuncionamentoEscola::Galpao) + QStringLiteral(" ou ") +
               nome(EnLocalFuncionamentoEscola::OutroLocal) + QLatin1Char('.');
    case 2:
        return inicio + QStringLiteral("quando a escola possuir o local de funcionamento: ") +
               nome(EnLocalFuncionamentoEscola::UnidadeSocioeducativa) + QLatin1Char('.');
    case 3:
        return inicio + QStringLiteral("quando a escola possuir o local de funcionamento: ") +
               nome(EnLocalFuncionamentoEscola::UnidadePrisional) + QLatin1Char('.');
    default: return QString();
    }
}

// ----- other modules' lookups and searches -----

QString TLGTurmas::DescricaoResultadoCurso(int codigoCurso, const QString& resultado)
{
    // The description is asked for by course as well as by result, so the code of the class's own
    // course must be given.
    TUsoCursos cursos;
    return cursos->DescricaoResultado(codigoCurso, resultado);
}

int TLGTurmas::RecuperarCodigoConceito(int codigoCurso, const QString& conceito)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->RecuperarCodigoConceito(codigoCurso, conceito);
}

QString TLGTurmas::RecuperarConceito(int codigoConceito)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->RecuperarConceito(codigoConceito);
}

std::unique_ptr<TVinculoProfessorTurma> TLGTurmas::LocalizarProfessor(int codigoEscola, int codigoTurma,
                                                                      EnFuncaoProfessor::ConjuntoValores funcoes,
                                                                      EnTipoTurma::Valores tipoTurma, QWidget* pai)
{
    // The staff logic made here is freed with this object.
    CriarDependencias();
    // As with the schools, the instance is read after CriarDependencias, and null is returned if
    // there is none.
    TLGServidores* servidores = TLGServidores::Instancia();
    if (!servidores)
        return nullptr;
    return servidores->LocalizarProfessor(codigoEscola, codigoTurma, QStringLiteral("Localizar professor"), funcoes,
                                          tipoTurma, pai);
}

// CriarDependencias has to come first so that the school logic can exist. Without it the result is
// null and no window is shown.
std::unique_ptr<TEscola> TLGTurmas::LocalizarEscola(int codigoCurso, QWidget* pai)
{
    CriarDependencias();
    TLGEscolas* escolas = TLGEscolas::Instancia();
    return escolas ? escolas->LocalizarEscolaCurso(codigoCurso, pai) : nullptr;
}

std::unique_ptr<TCurso> TLGTurmas::LocalizarCurso(int codigoEscola, QWidget* pai)
{
    TUsoCursos cursos;
    return cursos->LocalizarCurso(codigoEscola, true, pai);
}

// Uses the same finder as LocalizarCurso, with 0 in place of the school and the flag turned off,
// so no school's code goes into the search.
std::unique_ptr<TCurso> TLGTurmas::LocalizarCursoTodos(QWidget* pai)
{
    TUsoCursos cursos;
    return cursos->LocalizarCurso(0, false, pai);
}

// `escola` is the caller's own pointer passed by reference, so the finder can replace or empty it.
// Read it again after the call and keep no raw pointer to the earlier school.
std::unique_ptr<TSerie> TLGTurmas::LocalizarSerie(std::unique_ptr<TEscola>& escola, int filtro, QWidget* pai)
{
    TUsoLogica<TLGSeries> series;
    return series->LocalizarSerie(escola, filtro, pai);
}
