/*
 * Loads, saves, deletes and counts school calendars through the one TDataAccess each object owns.
 * A full load reads the calendar first, then its events, then resolves its three type codes
 * against a list of types. A save keeps a fixed order inside one logical transaction: the calendar
 * gets its code, the events are written under it, the history series follow on request, and the
 * query window is refreshed after the confirmation. Lookups through ConsultaLeitura read a failed
 * query as 0 or nothing unless the connection was lost, while a failed save or delete returns
 * false.
 */
#include "UntLGCalendarios.h"

#include "ClsBancoDados.h"
#include "ClsConsultaLeitura.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "IntProgresso.h"
#include "IntResultadosAlunos.h"
#include "UntDataAccess.h"
#include "UntLGControlUtils.h"
#include "UntLGTiposEventos.h"
#include "UntVelkorLog.h"


// Shared by the three transaction methods below and by ExcluirCalendario, while the save has a
// name of its own and can therefore run inside this one.
const QString TLGCalendarios::kTransacao = QStringLiteral("CALENDARIOS");
const QString TLGCalendarios::kOrigemConsulta = QStringLiteral("CALENDARIOS");
const QString TLGCalendarios::kOrigemLocalizar = QStringLiteral("LOCALIZARCALENDARIOS");

namespace {

const QString kTransacaoPersistir = QStringLiteral("PersistirCalendario");

QVariant DataOuNulo(TData data)
{
    // An undefined date is written as NULL, which LerData turns back into an undefined date.
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

QVariant PositivoOuNulo(double valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

QVariant PositivoOuNulo(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

TData LerData(const QVariant& valor)
{
    return valor.isNull() ? TData() : TData::DeQDate(valor.toDate());
}

}  // namespace

// --- life

TLGCalendarios::TLGCalendarios() : m_dados(std::make_unique<TDataAccess>())
{
}

// Freed while its window is open (not through the window's closing): the
// window goes first, since its grid shows this object's data source.
TLGCalendarios::~TLGCalendarios()
{
    if (m_consulta) {
        // The window's signals are cut before it is deleted, so that its destruction does not call
        // handlers that would reach this object while it is being destroyed. m_dados still exists
        // at this point, since members go after the destructor's body.
        QObject::disconnect(m_consulta, nullptr, nullptr, nullptr);
        delete m_consulta.data();
    }
}

void TLGCalendarios::IniciarTransacao()
{
    // Each start needs a matching ConfirmarTransacao or CancelarTransacao from the caller, as no
    // scope object closes this one.
    m_dados->IniciaTransacao(kTransacao);
}

void TLGCalendarios::ConfirmarTransacao()
{
    m_dados->ConfirmaTransacao(kTransacao);
}

void TLGCalendarios::CancelarTransacao()
{
    m_dados->CancelaTransacao(kTransacao);
}

// --- loading

std::unique_ptr<TCalendario> TLGCalendarios::RecuperarCalendario(int codigo)
{
    auto calendario = std::make_unique<TCalendario>();
    // The result is an empty calendar with code 0, not a null pointer, so callers such as
    // PreencherPeriodoAno can use it without a check.
    if (codigo <= 0)
        return calendario;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARCALENDARIO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), codigo);
    procedimento->Executar();
    const auto campo = [&procedimento](const char* nome) { return procedimento->Saida(QLatin1String(nome)); };
    // A code that no longer exists reads as an empty calendar.
    if (campo("OUTTITULO").isNull() && campo("OUTANOLETIVO").isNull())
        return calendario;
    calendario->SetCodigo(codigo);
    calendario->SetAnoLetivo(campo("OUTANOLETIVO").toString());
    calendario->SetPeriodoAno(EnTipoPeriodoAno::StrToTipoPeriodoAno(campo("OUTPERIODOANO").toString()));
    calendario->SetTitulo(campo("OUTTITULO").toString());
    calendario->SetInicio(LerData(campo("OUTINICIO")));
    calendario->SetTermino(LerData(campo("OUTTERMINO")));
    calendario->SetMesAnoInicio(LerData(campo("OUTMESANOINICIO")));
    calendario->SetMesAnoTermino(LerData(campo("OUTMESANOTERMINO")));
    calendario->SetDataAvaliacaoNoa(LerData(campo("OUTDATAAVALIACAONOA")));
    calendario->SetPeso(campo("OUTPESO").toInt());
    calendario->SetPercentualAprovacao(campo("OUTPERCENTUALAPROVACAO").toInt());
    calendario->SetPercentualFrequencia(campo("OUTPERCENTUALFREQUENCIA").toInt());
    calendario->SetDias(campo("OUTDIAS").toInt());
    calendario->SetCasasDecimaisNota(campo("OUTCASASDECIMAISNOTA").toInt());
    calendario->SetAulasDia(campo("OUTAULASDIA").toDouble());
    calendario->SetInformacoesAdicionais(campo("OUTINFORMACOESADICIONAIS").toString());
    calendario->SetAmparoLegal(campo("OUTAMPAROLEGAL").toString());
    calendario->SetCriteriosAvaliacao(campo("OUTCRITERIOSAVALIACAO").toString());
    calendario->SetObservacaoHistorico(campo("OUTOBSERVACAOHISTORICO").toString());
    calendario->SetCriteriosAvaliacaoBoletim(campo("OUTCRITERIOSAVALIACAOBOLETIM").toString());
    // Just the codes are read here; RecuperarCalendarioCompleto looks up the types they stand for.
    calendario->SetCodigoTipoEventoInicio(campo("OUTCODIGOTIPOEVENTOINICIO").toInt());
    calendario->SetCodigoTipoEventoTermino(campo("OUTCODIGOTIPOEVENTOTERMINO").toInt());
    calendario->SetCodigoTipoEventoConselho(campo("OUTCODIGOTIPOEVENTOCONSELHO").toInt());
    return calendario;
}

std::unique_ptr<TCalendario> TLGCalendarios::RecuperarCalendarioCompleto(int codigo, const TListaTiposEventos* tipos)
{
    if (codigo <= 0)
        return std::make_unique<TCalendario>();
    auto calendario = RecuperarCalendario(codigo);
    // Owns the list when the caller passes none. tipos then points into it, so it has to live
    // until the lookups below are done.
    std::unique_ptr<TListaTiposEventos> lidos;
    if (!tipos) {
        lidos = RecuperarTiposEventos();
        tipos = lidos.get();
    }
    // Runs after the calendar's own data is loaded, because it depends on the code, start and end
    // read there.
    RecuperarEventos(calendario.get(), tipos);
    calendario->SetTipoEventoInicio(tipos->PorCodigo(calendario->CodigoTipoEventoInicio()));
    calendario->SetTipoEventoTermino(tipos->PorCodigo(calendario->CodigoTipoEventoTermino()));
    calendario->SetTipoEventoConselhoClasse(tipos->PorCodigo(calendario->CodigoTipoEventoConselho()));
    return calendario;
}

void TLGCalendarios::RecuperarEventos(TCalendario* calendario, const TListaTiposEventos* tipos)
{
    // An unsaved calendar, one without both dates, or one whose start is not before its end gets
    // no events; equal dates count as such a case.
    if (!calendario || calendario->Codigo() <= 0 || !calendario->Inicio().Definida() ||
        !calendario->Termino().Definida() || calendario->Inicio() >= calendario->Termino())
        return;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERAREVENTOSCALENDARIOS"));
    procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), calendario->Codigo());
    procedimento->SetParametro(QStringLiteral("INCODIGOTIPOEVENTO"), QVariant());
    for (procedimento->Executar(); !procedimento->Eof(); procedimento->Proximo()) {
        auto evento = std::make_unique<TEvento>();
        evento->SetCodigo(procedimento->Campo(QStringLiteral("OUTCODIGOEVENTO")).toInt());
        evento->SetDescricao(procedimento->Campo(QStringLiteral("OUTDESCRICAO")).toString());
        evento->SetData(LerData(procedimento->Campo(QStringLiteral("OUTDATA"))));
        // The type is copied into the event's own type object, so the event does not point into
        // the list. Without a list the events keep the type they were created with.
        if (tipos)
            evento->Tipo()->Copia(tipos->PorCodigo(procedimento->Campo(QStringLiteral("OUTCODIGOTIPOEVENTO")).toInt()),
                                  false);
        // Ownership passes to the calendar, and evento must not be used after this.
        calendario->AdicionarEvento(std::move(evento));
    }
}

std::unique_ptr<TListaTiposEventos> TLGCalendarios::RecuperarTiposEventos()
{
    return TLGTiposEventos().RecuperarTiposEventos();
}

std::unique_ptr<TCalendario> TLGCalendarios::RecuperarCalendarioTurma(int codigoTurma)
{
    // The join with TABCALENDARIOS makes a course that points to a deleted calendar give no row,
    // the same as a course without a calendar.
    const QVariant codigo = ConsultaLeitura::Valor(
        *m_dados,
        QStringLiteral("SELECT C.CODIGOCALENDARIO FROM TABTURMA T "
                       "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                       "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
                       "JOIN TABCALENDARIOS CAL ON CAL.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
                       "WHERE T.CODIGOTURMA = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigoTurma}});
    // A null value converts to 0 and ends here. Unlike RecuperarCalendario, this method answers
    // with a null pointer when there is no calendar, so callers have to test for it.
    if (codigo.toInt() <= 0)
        return nullptr;
    return RecuperarCalendarioCompleto(codigo.toInt());
}

QStringList TLGCalendarios::ListarAnosLetivos(int ano)
{
    QStringList anos;
    auto consulta = ConsultaLeitura::Executar(
        *m_dados, QStringLiteral("SELECT DISTINCT ANOLETIVO FROM TABCALENDARIOS"), {});
    for (; !consulta->Eof(); consulta->Proximo()) {
        const QString texto = consulta->Valor(0).toString();
        bool numero = false;
        // The school year is stored as text, and values that are not a plain number, such as
        // "2025/2026", are skipped.
        const int valor = texto.trimmed().toInt(&numero);
        // The limit itself is excluded: with ano = 2025, "2026" is listed and "2025" is not. A
        // negative limit works as 0. The text is returned as stored, in whatever order the
        // database gives it.
        if (numero && valor > qMax(ano, 0))
            anos << texto;
    }
    return anos;
}

bool TLGCalendarios::ExisteTitulo(int codigo, const QString& titulo, const QString& anoLetivo)
{
    // The calendar's own code is left out of the count, so saving it again under an unchanged
    // title does not find itself. The same title in another school year is allowed.
    return ConsultaLeitura::Valor(*m_dados,
                                  QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE TITULO = :TITULO "
                                                 "AND ANOLETIVO = :ANOLETIVO AND CODIGOCALENDARIO <> :CODIGO"),
                                  {{QStringLiteral("TITULO"), titulo},
                                   {QStringLiteral("ANOLETIVO"), anoLetivo},
                                   {QStringLiteral("CODIGO"), codigo}})
               .toInt() > 0;
}

bool TLGCalendarios::VinculadoSeriesHistorico(int codigo)
{
    // A database without TABSERIEHISTORICO counts 0, so the calendar reads as not linked.
    return ConsultaLeitura::Valor(*m_dados,
                                  QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO WHERE CODIGOCALENDARIO = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), codigo}})
               .toInt() > 0;
}

// --- school-year data

void TLGCalendarios::LerPeriodoAnoCurso(const QString& sql, int codigo, TPeriodoAno& periodo)
{
    // The statement must take :CODIGO and return CODIGOCALENDARIO, ARREDONDAMEDIA and
    // REGRASARREDONDAMENTO; the three callers differ just in how they reach the course.
    auto consulta = ConsultaLeitura::Executar(*m_dados, sql, {{QStringLiteral("CODIGO"), codigo}});
    const bool achou = !consulta->Eof();
    // Without a row each field is reset, so a reused periodo keeps nothing from an earlier course.
    // The calendar code must be set before PreencherPeriodoAno, which loads the calendar from it.
    periodo.SetCodigoCalendario(achou ? consulta->Campo(QStringLiteral("CODIGOCALENDARIO")).toInt() : 0);
    periodo.SetArredondaMedia(achou && ControlUtils::SimNaoParaBool(consulta->Campo(QStringLiteral("ARREDONDAMEDIA")).toString()));
    periodo.SetRegrasArredondamento(achou ? consulta->Campo(QStringLiteral("REGRASARREDONDAMENTO")).toString() : QString());
    PreencherPeriodoAno(periodo);
}

void TLGCalendarios::RecuperarPeriodoAnoTurma(int codigoTurma, TPeriodoAno& periodo)
{
    // A class reaches its course through its series.
    LerPeriodoAnoCurso(QStringLiteral("SELECT C.CODIGOCALENDARIO, C.ARREDONDAMEDIA, C.REGRASARREDONDAMENTO "
                                      "FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                      "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOTURMA = :CODIGO"),
                       codigoTurma, periodo);
}

void TLGCalendarios::RecuperarPeriodoAnoCurso(int codigoCurso, TPeriodoAno& periodo)
{
    LerPeriodoAnoCurso(QStringLiteral("SELECT CODIGOCALENDARIO, ARREDONDAMEDIA, REGRASARREDONDAMENTO "
                                      "FROM TABCURSO WHERE CODIGOCURSO = :CODIGO"),
                       codigoCurso, periodo);
}

void TLGCalendarios::RecuperarPeriodoAnoHistorico(int codigoHistorico, TPeriodoAno& periodo)
{
    // A school record names its course directly, so no series is involved.
    LerPeriodoAnoCurso(QStringLiteral("SELECT C.CODIGOCALENDARIO, C.ARREDONDAMEDIA, C.REGRASARREDONDAMENTO "
                                      "FROM TABHISTORICO H JOIN TABCURSO C ON C.CODIGOCURSO = H.CODIGOCURSO "
                                      "WHERE H.CODIGOHISTORICO = :CODIGO"),
                       codigoHistorico, periodo);
}

// The calendar's figures, or empty ones for a course without a calendar.
void TLGCalendarios::PreencherPeriodoAno(TPeriodoAno& periodo)
{
    // A code of 0 loads an empty calendar, and copying it overwrites the old figures.
    const std::unique_ptr<TCalendario> calendario = RecuperarCalendario(periodo.CodigoCalendario());
    CopiarCalendarioPeriodoAno(*calendario, periodo);
}

void TLGCalendarios::CopiarCalendarioPeriodoAno(const TCalendario& calendario, TPeriodoAno& periodo)
{
    periodo.SetAnoLetivo(calendario.AnoLetivo());
    periodo.SetPeriodoAno(calendario.PeriodoAno());
    periodo.SetDias(calendario.Dias());
    // The period holds its dates as text, so they are formatted here and are no longer TData
    // values.
    periodo.SetInicio(calendario.Inicio().Formatar());
    periodo.SetTermino(calendario.Termino().Formatar());
    periodo.SetPercentualAprovacao(calendario.PercentualAprovacao());
    periodo.SetPercentualFrequencia(calendario.PercentualFrequencia());
    periodo.SetPeso(calendario.Peso());
    // The minimum is worked out again from the weight and the percentage, so it follows the two
    // values copied just above.
    periodo.SetMinimoAprovacao(TCalendario::CalcularMinimoAprovacao(calendario.Peso(), calendario.PercentualAprovacao()));
    // Zero decimal places is a real setting, so a missing calendar is told apart by an empty text
    // instead of "0".
    periodo.SetCasasDecimaisNota(calendario.Codigo() > 0 ? QString::number(calendario.CasasDecimaisNota()) : QString());
    periodo.SetAmparoLegal(calendario.AmparoLegal());
    periodo.SetCriteriosAvaliacao(calendario.CriteriosAvaliacao());
    periodo.SetObservacaoHistorico(calendario.ObservacaoHistorico());
    periodo.SetCriteriosAvaliacaoBoletim(calendario.CriteriosAvaliacaoBoletim());
}

// --- saving and deleting

bool TLGCalendarios::PersistirCalendario(EnAcao::Valores modo, TCalendario& calendario, bool historicosAlterados)
{
    // A standard exception from any step below ends in false, and because Confirmar comes last,
    // the unit is then left unconfirmed.
    try {
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCALENDARIO"));
        const auto parametro = [&procedimento](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QLatin1String(nome), valor);
        };
        // A new calendar has no positive code and sends NULL; the procedure hands back the code to
        // use in OUTCODIGOCALENDARIO.
        parametro("INCODIGOCALENDARIO", PositivoOuNulo(calendario.Codigo()));
        parametro("INANOLETIVO", calendario.AnoLetivo());
        parametro("INPERIODOANO", EnTipoPeriodoAno::ToStr(calendario.PeriodoAno()));
        parametro("INTITULO", calendario.Titulo());
        parametro("ININICIO", DataOuNulo(calendario.Inicio()));
        parametro("INTERMINO", DataOuNulo(calendario.Termino()));
        parametro("INMESANOINICIO", DataOuNulo(calendario.MesAnoInicio()));
        parametro("INMESANOTERMINO", DataOuNulo(calendario.MesAnoTermino()));
        parametro("INPESO", PositivoOuNulo(calendario.Peso()));
        parametro("INPERCENTUALAPROVACAO", PositivoOuNulo(calendario.PercentualAprovacao()));
        parametro("INPERCENTUALFREQUENCIA", PositivoOuNulo(calendario.PercentualFrequencia()));
        parametro("INDIAS", PositivoOuNulo(calendario.Dias()));
        // Sent as it is, unlike the numbers around it, because 0 decimals is a valid choice and
        // must not become NULL.
        parametro("INCASASDECIMAISNOTA", calendario.CasasDecimaisNota());
        // AulasDia goes through the double overload, so a fraction such as 4.5 is kept.
        parametro("INAULASDIA", PositivoOuNulo(calendario.AulasDia()));
        parametro("INDATAAVALIACAONOA", DataOuNulo(calendario.DataAvaliacaoNoa()));
        parametro("ININFORMACOESADICIONAIS", calendario.InformacoesAdicionais().isEmpty()
                                                 ? QVariant()
                                                 : QVariant(calendario.InformacoesAdicionais()));
        parametro("INAMPAROLEGAL", calendario.AmparoLegal());
        parametro("INCRITERIOSAVALIACAO", calendario.CriteriosAvaliacao());
        parametro("INOBSERVACAOHISTORICO", calendario.ObservacaoHistorico());
        parametro("INCRITERIOSAVALIACAOBOLETIM", calendario.CriteriosAvaliacaoBoletim());
        // The codes come from the type objects, which RecuperarCalendarioCompleto fills, and a
        // type without a positive code is stored as NULL.
        parametro("INCODIGOTIPOEVENTOINICIO", PositivoOuNulo(calendario.TipoEventoInicio()->Codigo()));
        parametro("INCODIGOTIPOEVENTOTERMINO", PositivoOuNulo(calendario.TipoEventoTermino()->Codigo()));
        parametro("INCODIGOTIPOEVENTOCONSELHO", PositivoOuNulo(calendario.TipoEventoConselhoClasse()->Codigo()));
        procedimento->Executar();
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOCALENDARIO")).toInt();
        const int codigoAnterior = calendario.Codigo();
        // The events and the history series read the code from the calendar, so it has to be set
        // before they are written. If either step fails, the previous code is put back, and a new
        // calendar is again one without a code that can be saved anew.
        calendario.SetCodigo(codigo);
        try {
            // A history update that answers false is turned into an exception, so that the
            // calendar and its events are not confirmed without it.
            PersistirEventos(calendario);
            if (historicosAlterados && !AtualizarSeriesHistorico(calendario))
                throw Excecao(QStringLiteral("As séries dos históricos não foram atualizadas."));
        } catch (...) {
            calendario.SetCodigo(codigoAnterior);
            throw;
        }
        // The log line goes with the change it tells of.
        if (modo == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloCalendarios, codigo);
        else if (modo == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloCalendarios, codigo);
        // Nothing that belongs to the save may come after this line, since it would fall outside
        // the confirmed unit.
        transacao.Confirmar();
    } catch (const std::exception&) {
        return false;
    }
    // Placed after the transaction's scope, so the query window is refreshed with confirmed data
    // and not after a failed save.
    AtualizarConsulta();
    return true;
}

void TLGCalendarios::PersistirEventos(TCalendario& calendario)
{
    // The events need the calendar's code as their link, so nothing is written before the calendar
    // itself has one.
    if (calendario.Codigo() <= 0)
        return;
    for (TEvento* evento : calendario.ListaDias()) {
        // The pending action is tested first, so an event to be added or changed is saved whatever
        // its date. An event with no such action is deleted when it falls outside the calendar's
        // months: with MesAnoTermino at 30/11/2026, an untouched event of 05/12/2026 is removed.
        if (EnAcao::IsInclusaoOuAlteracao(evento->Acao()))
            PersistirEvento(*evento, calendario.Codigo());
        else if (EnAcao::IsExclusao(evento->Acao()))
            ExcluirEvento(evento->Codigo());
        else if (evento->Data() < calendario.MesAnoInicio() || evento->Data() > calendario.MesAnoTermino())
            ExcluirEvento(evento->Codigo());
    }
}

void TLGCalendarios::PersistirEvento(TEvento& evento, int codigoCalendario)
{
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIREVENTOSCALENDARIOS"));
    // NULL marks an event that has no code yet.
    procedimento->SetParametro(QStringLiteral("INCODIGOEVENTO"), PositivoOuNulo(evento.Codigo()));
    procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), codigoCalendario);
    procedimento->SetParametro(QStringLiteral("INCODIGOTIPOEVENTO"), PositivoOuNulo(evento.Tipo()->Codigo()));
    procedimento->SetParametro(QStringLiteral("INDESCRICAO"), evento.Descricao());
    procedimento->SetParametro(QStringLiteral("INDATA"), DataOuNulo(evento.Data()));
    procedimento->Executar();
    // The returned code is kept in the event, so a later save or deletion addresses this same row.
    evento.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOEVENTO")).toInt());
}

void TLGCalendarios::ExcluirEvento(int codigo)
{
    // An event added and removed before any save has no row, so there is nothing to delete.
    if (codigo <= 0)
        return;
    auto comando = m_dados->NovoSQL(QStringLiteral("DELETE FROM TABEVENTOSCALENDARIOS WHERE CODIGOEVENTO = :CODIGO"));
    comando->SetParametro(QStringLiteral("CODIGO"), codigo);
    comando->Executar();
}

bool TLGCalendarios::AtualizarSeriesHistorico(const TCalendario& calendario)
{
    // Errors are answered with false instead of being raised; PersistirCalendario decides what
    // that means for the save.
    try {
        // Until the school records keep their series there is nothing to update.
        if (!ConsultaLeitura::TabelaExiste(*m_dados, QStringLiteral("TABSERIEHISTORICO")))
            return true;
        // Each history series linked to this calendar gets the same three values; the other
        // columns are left alone.
        auto comando = m_dados->NovoSQL(
            QStringLiteral("UPDATE TABSERIEHISTORICO SET DIASLETIVOS = :DIAS, DATATERMINOANO = :TERMINO, "
                           "MINIMOAPROVACAO = :MINIMO WHERE CODIGOCALENDARIO = :CODIGO"));
        comando->SetParametro(QStringLiteral("DIAS"), calendario.Dias());
        comando->SetParametro(QStringLiteral("TERMINO"), DataOuNulo(calendario.Termino()));
        // The minimum is formatted with the calendar's own number of decimals before it is
        // written.
        comando->SetParametro(QStringLiteral("MINIMO"),
                              ControlUtils::FormatarNumero(calendario.CasasDecimaisNota(), calendario.MinimoAprovacao()));
        // For a new calendar this is the code it has just received from the procedure.
        comando->SetParametro(QStringLiteral("CODIGO"), calendario.Codigo());
        comando->Executar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGCalendarios::ExcluirCalendario(int codigo)
{
    try {
        TTransacaoLogica transacao(kTransacao);
        // The inner block deals with Excecao errors and can explain a refused deletion; the outer
        // one covers the rest, including a failure to open the transaction.
        try {
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRCALENDARIO"));
            procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), codigo);
            procedimento->Executar();
            // Logged before Confirmar, so the log line and the deletion belong to the same unit.
            VelkorLog::RegistraExclusao(EnModulos::ModuloCalendarios, codigo);
            transacao.Confirmar();
        } catch (const Excecao& erro) {
            // Records that still refer to the calendar show up as a foreign-key violation, the one
            // failure that is explained to the user here.
            if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
                TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                                "vinculados ao mesmo.")
                                     .arg(QStringLiteral("calendário escolar")));
            // Returning here skips Confirmar and the refresh below.
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    AtualizarConsulta();
    return true;
}

// --- counting

int TLGCalendarios::TotalDiasLetivos(int codigoCalendario)
{
    // A null type asks for the total without naming a type.
    return ContarDiasLetivos(codigoCalendario, QVariant());
}

int TLGCalendarios::TotalDiasLetivosTipo(int codigoCalendario, int codigoTipo)
{
    // A code of 0 stops here, because passing it on would send 0 as the type to count instead of
    // the null that stands for no type.
    return codigoTipo > 0 ? ContarDiasLetivos(codigoCalendario, codigoTipo) : 0;
}

// Counted by the database procedure, so the program and the database agree.
int TLGCalendarios::ContarDiasLetivos(int codigoCalendario, const QVariant& codigoTipo)
{
    if (codigoCalendario <= 0)
        return 0;
    // The procedure is read as a table so that it can go through Valor; a query that fails without
    // losing the connection counts as 0.
    return ConsultaLeitura::Valor(*m_dados,
                                  QStringLiteral("SELECT OUTTOTAL FROM PROCTOTALDIASLETIVOS(:CALENDARIO, :TIPO)"),
                                  {{QStringLiteral("CALENDARIO"), codigoCalendario}, {QStringLiteral("TIPO"), codigoTipo}})
        .toInt();
}

int TLGCalendarios::QuantidadeAlunosComResultado(int codigoCalendario)
{
    if (codigoCalendario <= 0)
        return 0;
    // The implementation is asked for on each call, so one installed later with Definir takes
    // effect at once.
    return ResultadosAlunos::Atual().ContarAlunosResultadoCalendario(codigoCalendario);
}

bool TLGCalendarios::AtualizarResultadosFinais(const TCalendario& calendario, IProgresso* progresso)
{
    try {
        // The calendar is passed as it stands in memory, so its new values can be applied before
        // it is saved.
        return ResultadosAlunos::Atual().AtualizarResultadosCalendario(calendario, progresso);
    } catch (const std::exception& erro) {
        // A refusal of the recalculation carries its own message; the
        // window's unit of work then decides on the rollback.
        TMensagem::Erro(erro);
        // The user has already been shown the error, so the caller needs just to stop and undo its
        // work.
        return false;
    }
}

void TLGCalendarios::FinalizarProgresso(IProgresso* progresso)
{
    // Progress is optional, and a null pointer means there is no display to close.
    if (progresso)
        progresso->Finalizar();
}
