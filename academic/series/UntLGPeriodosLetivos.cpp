/*
 * Loads, saves and deletes the periods of a series together with their concept links, and answers
 * key, order and concept lookups. Loading fills a period from a stored procedure, then gives it a
 * private concept list with the linked entries marked; saving goes the other way, writing the
 * period, the links whose pending action asks for it and the log line inside nested units of work.
 * Write failures end as false instead of an exception. The object keeps one year-settings object,
 * replaced on each request, and reaches the series logic through its process-wide instance.
 */
#include "UntLGPeriodosLetivos.h"

#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntAjustesSeries.h"
#include "UntConsultasSeries.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGSeries.h"
#include "UntVelkorLog.h"

using namespace ConsultasSeries;

namespace {

// "INCLUSÃO DO PERÍODO LETIVO 1º BIMESTRE DA SÉRIE 1º ANO DO REGISTRO N° 4 DE CURSOS"
QString LinhaLog(const QString& operacao, const TPeriodoLetivo& periodo)
{
    // The first arg call fills %1 to %3 and leaves %4 for the course key. The names come from the
    // period object, not the database, so a caller has to pass a period whose series name and
    // course key are filled in.
    return QStringLiteral("%1 DO PERÍODO LETIVO %2 DA SÉRIE %3 DO REGISTRO N° %4 DE CURSOS")
        .arg(operacao, periodo.Nome(), periodo.NomeSerie())
        .arg(periodo.CodigoCurso());
}
}

TLGPeriodosLetivos::TLGPeriodosLetivos()
    : m_dados(std::make_unique<TDataAccess>()), m_periodoAno(std::make_unique<TPeriodoAno>())
{
}

TLGPeriodosLetivos::~TLGPeriodosLetivos()
{
    // The body of a destructor runs before the members are destroyed, so the series logic is let
    // go while m_dados and m_periodoAno still exist.
    LiberarDependencias();
}

void TLGPeriodosLetivos::CriarDependencias()
{
    // SerieTemNotas needs a series logic to be alive. This holds one for as long as this object
    // lives, although the method then finds it through TLGSeries::Instancia().
    m_series.Criar();
}

void TLGPeriodosLetivos::LiberarDependencias()
{
    m_series.Liberar();
}

std::unique_ptr<TPeriodoLetivo> TLGPeriodosLetivos::RecuperarPeriodoLetivo(int codigo, const TCurso* curso)
{
    // A key of 0 or less stands for a period not saved yet, so it is answered without a query.
    // There is no try block in this method: an exception raised while reading reaches the caller,
    // unlike in the save and delete methods.
    if (codigo <= 0)
        return nullptr;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARPERIODOLETIVO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOPERIODOLETIVO"), codigo);
    procedimento->Executar();
    // The procedure reports a missing period through empty outputs, not through an error. The
    // series key is the output used as the test, so a period without a series would count as
    // missing too.
    if (procedimento->Saida(QStringLiteral("OUTCODIGOSERIE")).isNull())
        return nullptr;
    auto periodo = std::make_unique<TPeriodoLetivo>();
    periodo->SetCodigo(codigo);
    periodo->SetCodigoSerie(procedimento->Saida(QStringLiteral("OUTCODIGOSERIE")).toInt());
    periodo->SetCodigoCurso(procedimento->Saida(QStringLiteral("OUTCODIGOCURSO")).toInt());
    periodo->SetCodigoOrdem(procedimento->Saida(QStringLiteral("OUTCODIGOORDEM")).toInt());
    periodo->SetTipo(
        EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(procedimento->Saida(QStringLiteral("OUTTIPO")).toString()));
    periodo->SetNome(procedimento->Saida(QStringLiteral("OUTNOME")).toString());
    periodo->SetNomeSerie(procedimento->Saida(QStringLiteral("OUTNOMESERIE")).toString());
    periodo->SetTipoAvaliacao(
        EnTipoAvaliacao::StrToTipoAvaliacao(procedimento->Saida(QStringLiteral("OUTAVALIACAO")).toString()));
    // A null grade or weight becomes 0.0 here, and PersistirPeriodoLetivo turns values that are
    // not above 0 back into null, so loading and saving an unset field leaves it unset.
    periodo->SetMedia(procedimento->Saida(QStringLiteral("OUTMEDIA")).toDouble());
    periodo->SetPeso(procedimento->Saida(QStringLiteral("OUTPESO")).toDouble());
    periodo->SetDiasLetivos(procedimento->Saida(QStringLiteral("OUTDIASLETIVOS")).toInt());
    // Has to come after the period and course keys are set: the concept query filters by the
    // course key, and the marks are looked up by the period key.
    RecuperarConceitosPeriodo(*periodo, curso);
    return periodo;
}

// The period owns copies of the course's concepts: marking them for the
// period never touches the course's own entries.
void TLGPeriodosLetivos::RecuperarConceitosPeriodo(TPeriodoLetivo& periodo, const TCurso* curso)
{
    // The list is built anew and replaces the period's list at the end, so pending link changes on
    // the old entries are dropped. When there is no course and the query cannot be opened, the
    // period gets an empty list, not a null one.
    auto lista = std::make_unique<TListaConceitos>();
    if (curso) {
        for (const TConceito* doCurso : *curso->ListaConceitos()) {
            auto conceito = std::make_unique<TConceito>();
            conceito->Atribuir(doCurso);
            // The copy also brings the action pending on the course's entry. Left in place, a
            // concept just added to the course would carry the inclusion mark, and
            // PersistirListaConceitos would link it to this period without the user having chosen
            // it.
            conceito->SetAcao({});
            lista->Adiciona(std::move(conceito));
        }
    } else if (auto consulta = Abrir(*m_dados,
                                     QStringLiteral("SELECT CODIGOCONCEITO, CONCEITO, DESCRICAO FROM TABCONCEITO "
                                                    "WHERE CODIGOCURSO = :CURSO ORDER BY CODIGOCONCEITO"),
                                     {{QStringLiteral("CURSO"), periodo.CodigoCurso()}})) {
        for (; !consulta->Eof(); consulta->Proximo()) {
            auto conceito = std::make_unique<TConceito>();
            conceito->SetCodigoConceito(consulta->Valor(0).toInt());
            conceito->SetCodigoCurso(periodo.CodigoCurso());
            conceito->SetConceito(consulta->Valor(1).toString());
            conceito->SetDescricao(consulta->Valor(2).toString());
            lista->Adiciona(std::move(conceito));
        }
    }
    // Both sources meet here: the mark belongs to the period, so it is read from the link table
    // even for concepts copied from the course. This costs one query per concept when the period
    // has a key.
    for (TConceito* conceito : *lista)
        MarcarConceitoVinculado(periodo.Codigo(), *conceito);
    periodo.SetListaConceitos(std::move(lista));
}

void TLGPeriodosLetivos::MarcarConceitoVinculado(int codigoPeriodo, TConceito& conceito)
{
    // The key test comes first and short-circuits, so a new period gets its concepts unmarked
    // without touching the database.
    conceito.SetMarcado(codigoPeriodo > 0 &&
                        Existe(*m_dados,
                               QStringLiteral("SELECT 1 FROM TABCONCEITOSPERIODOSLETIVOS "
                                              "WHERE CODIGOPERIODOLETIVO = :PERIODO AND CODIGOCONCEITO = :CONCEITO"),
                               {{QStringLiteral("PERIODO"), codigoPeriodo},
                                {QStringLiteral("CONCEITO"), conceito.CodigoConceito()}}));
}

bool TLGPeriodosLetivos::PersistirPeriodoLetivo(EnAcao::Valores acao, TPeriodoLetivo& periodo)
{
    // The key is overwritten inside the unit of work, before the links and the log are written.
    // Without this copy, a failure after that point would leave the object with the key of an
    // undone row, and the next attempt would pass for a change to an existing period.
    const int codigoAnterior = periodo.Codigo();
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirPeriodoLetivo"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRPERIODOLETIVO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOPERIODOLETIVO"), ChaveOuNulo(periodo.Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERIE"), ChaveOuNulo(periodo.CodigoSerie()));
        procedimento->SetParametro(QStringLiteral("INCODIGOORDEM"), ChaveOuNulo(periodo.CodigoOrdem()));
        // An empty name, no evaluation type, and a weight or grade that is not above 0 are sent as
        // null values, so the table tells "not set" from a real value. The period type has no such
        // case and is sent as its text.
        procedimento->SetParametro(QStringLiteral("INNOME"),
                                   periodo.Nome().isEmpty() ? QVariant() : QVariant(periodo.Nome()));
        procedimento->SetParametro(QStringLiteral("INTIPO"), EnTipoPeriodoLetivo::ToStr(periodo.Tipo()));
        procedimento->SetParametro(QStringLiteral("INAVALIACAO"),
                                   periodo.TipoAvaliacao() == EnTipoAvaliacao::NenhumTipoAvaliacao
                                       ? QVariant()
                                       : QVariant(EnTipoAvaliacao::ToStr(periodo.TipoAvaliacao())));
        procedimento->SetParametro(QStringLiteral("INPESO"),
                                   periodo.Peso() > 0 ? QVariant(periodo.Peso()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INMEDIA"),
                                   periodo.Media() > 0 ? QVariant(periodo.Media()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INDIASLETIVOS"), ChaveOuNulo(periodo.DiasLetivos()));
        procedimento->Executar();
        // The links need the period's key, and for an inclusion it exists only from here on. For
        // this reason the procedure runs before PersistirListaConceitos, which reads the key from
        // the period.
        periodo.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOPERIODOLETIVO")).toInt());
        // The list method reports failure as false. Throwing turns that into the same path as a
        // database error: the unit of work ends without Confirmar, and the handler puts the old
        // key back.
        if (!PersistirListaConceitos(periodo))
            throw Excecao(QStringLiteral("Os conceitos do período letivo não foram salvos."));
        // Any action other than an inclusion is logged as "ALTERAÇÃO".
        VelkorLog::Registra(LinhaLog(acao == EnAcao::Inclusao ? QStringLiteral("INCLUSÃO")
                                                              : QStringLiteral("ALTERAÇÃO"),
                                     periodo));
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        qWarning("Período letivo não salvo: %s", erro.what());
        periodo.SetCodigo(codigoAnterior);
        return false;
    }
    // Saved links are no longer pending: a later save must not repeat them.
    for (TConceito* conceito : *periodo.ListaConceitos())
        conceito->SetAcao({});
    return true;
}

bool TLGPeriodosLetivos::ExcluirPeriodoLetivo(const TPeriodoLetivo& periodo)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PERIODOSLETIVOS"));
        Executar(*m_dados, QStringLiteral("DELETE FROM TABPERIODOSLETIVOS WHERE CODIGOPERIODOLETIVO = :C"),
                 {{QStringLiteral("C"), periodo.Codigo()}});
        VelkorLog::Registra(LinhaLog(QStringLiteral("EXCLUSÃO"), periodo));
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // The unit of work was declared inside the try block, so it is already destroyed when the
        // handler runs: the message does not hold this deletion open while the user reads it. Only
        // a foreign key refusal is explained to the user; other failures just give false.
        if (RecusaChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("período letivo")));
        return false;
    }
}

bool TLGPeriodosLetivos::PersistirListaConceitos(const TPeriodoLetivo& periodo)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaConceitos"));
        const EnAcoes inclusao{EnAcao::Inclusao};
        const EnAcoes exclusao{EnAcao::Exclusao};
        // The action has to equal exactly one of the two sets. A concept with no pending action,
        // or with several at once, is passed over, so unchanged links cost no write. The period
        // must already have its key and a concept list.
        for (const TConceito* conceito : *periodo.ListaConceitos()) {
            // Returning here skips Confirmar, so links written earlier in the loop are not kept.
            // For instance, when the second of three inclusions fails, the first is undone and the
            // third is not tried.
            if (conceito->Acao() == inclusao && !PersistirConceitoPeriodo(conceito->CodigoConceito(), periodo.Codigo()))
                return false;
            if (conceito->Acao() == exclusao && !ExcluirConceitoPeriodo(conceito->CodigoConceito(), periodo.Codigo()))
                return false;
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Conceitos do período não salvos: %s", erro.what());
        return false;
    }
}

bool TLGPeriodosLetivos::PersistirConceitoPeriodo(int codigoConceito, int codigoPeriodo)
{
    try {
        // Has its own unit of work so that it can be called alone as well as from
        // PersistirListaConceitos, where it runs nested in the list's unit.
        TTransacaoLogica transacao(QStringLiteral("PersistirConceitoPeriodoLetivo"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCONCEITOPERIODOLET"));
        procedimento->SetParametro(QStringLiteral("INCODIGOCONCEITO"), codigoConceito);
        procedimento->SetParametro(QStringLiteral("INCODIGOPERIODOLETIVO"), codigoPeriodo);
        procedimento->Executar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Conceito não vinculado ao período: %s", erro.what());
        return false;
    }
}

bool TLGPeriodosLetivos::ExcluirConceitoPeriodo(int codigoConceito, int codigoPeriodo)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirConceitoPeriodoLetivo"));
        Executar(*m_dados,
                 QStringLiteral("DELETE FROM TABCONCEITOSPERIODOSLETIVOS WHERE CODIGOCONCEITO = :CONCEITO "
                                "AND CODIGOPERIODOLETIVO = :PERIODO"),
                 {{QStringLiteral("CONCEITO"), codigoConceito}, {QStringLiteral("PERIODO"), codigoPeriodo}});
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // A refusal by a foreign key is shown to the user at once, naming the concept; the caller
        // then learns of it only as false and stops the list.
        if (RecusaChaveEstrangeira(erro))
            TMensagem::Erro(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                           "vinculados ao mesmo.")
                                .arg(QStringLiteral("conceito")));
        return false;
    }
}

bool TLGPeriodosLetivos::ConceitoLancadoNoPeriodo(int codigoConceito, int codigoPeriodo)
{
    return Existe(*m_dados,
                  QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA WHERE CODIGOPERIODOLETIVO = :PERIODO "
                                 "AND CODIGOCONCEITO = :CONCEITO"),
                  {{QStringLiteral("PERIODO"), codigoPeriodo}, {QStringLiteral("CONCEITO"), codigoConceito}});
}

int TLGPeriodosLetivos::CodigoPeriodoPorOrdem(int codigoSerie, int ordem)
{
    // If two periods of the series share an order, the one with the lowest key is taken, which
    // keeps the answer the same from call to call. CodigoPeriodoPorNome settles equal names the
    // same way.
    return Inteiro(
        *m_dados,
        QStringLiteral("SELECT FIRST 1 CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                       "AND CODIGOORDEM = :ORDEM ORDER BY CODIGOPERIODOLETIVO"),
        {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("ORDEM"), ordem}});
}

int TLGPeriodosLetivos::CodigoPeriodoPorNome(int codigoSerie, const QString& nome)
{
    return Inteiro(
        *m_dados,
        QStringLiteral("SELECT FIRST 1 CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                       "AND NOME = :NOME ORDER BY CODIGOPERIODOLETIVO"),
        {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("NOME"), nome}});
}

int TLGPeriodosLetivos::OrdemPeriodo(int codigoPeriodo)
{
    return Inteiro(*m_dados,
                   QStringLiteral("SELECT CODIGOORDEM FROM TABPERIODOSLETIVOS WHERE CODIGOPERIODOLETIVO = :PERIODO"),
                   {{QStringLiteral("PERIODO"), codigoPeriodo}});
}

int TLGPeriodosLetivos::RecuperarCodigoConceito(int codigoCurso, const QString& conceito)
{
    return Inteiro(*m_dados,
                   QStringLiteral("SELECT FIRST 1 CODIGOCONCEITO FROM TABCONCEITO WHERE CODIGOCURSO = :CURSO "
                                  "AND CONCEITO = :CONCEITO ORDER BY CODIGOCONCEITO"),
                   {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("CONCEITO"), conceito}});
}

QString TLGPeriodosLetivos::RecuperarConceito(int codigoConceito)
{
    return Texto(*m_dados, QStringLiteral("SELECT CONCEITO FROM TABCONCEITO WHERE CODIGOCONCEITO = :C"),
                 {{QStringLiteral("C"), codigoConceito}});
}

TPeriodoAno* TLGPeriodosLetivos::RecuperarPeriodoAno(int codigoCurso)
{
    // A fresh object keeps settings of the course asked before from showing through. It also
    // destroys the previous one, so a pointer from an earlier call is dead after this line;
    // callers should copy what they need to keep.
    m_periodoAno = std::make_unique<TPeriodoAno>();
    // The calendar logic, made for the call when there is none.
    TUsoCalendarios calendarios;
    calendarios->RecuperarPeriodoAnoCurso(codigoCurso, *m_periodoAno);
    return m_periodoAno.get();
}

bool TLGPeriodosLetivos::SerieTemNotas(int codigoSerie)
{
    // Grades are counted by the series logic so that the rule lives in one place. With no instance
    // of it the answer is false, the same as for a series without grades.
    TLGSeries* series = TLGSeries::Instancia();
    return series && series->SerieTemNotas(codigoSerie);
}
