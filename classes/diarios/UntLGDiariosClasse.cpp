/*
 * Ties the steps of a diary import together: reading the file, comparing it with the database,
 * taking the grades, saving the status and marking the file. File access goes through a reader and
 * a writer made on first use, while status rows go through m_dados. A status row is found by
 * period, main discipline, class and calendar, so both the query and the save first resolve the
 * class's calendar. RecuperarImportacoes closes the circle by reporting periods whose mark in the
 * file differs from the row.
 */
#include "UntLGDiariosClasse.h"

#include "ClsTransacaoLogica.h"
#include "ClsXMLUtils.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"
#include "UntImpressaoImportacaoDiariosClasse.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGTurmas.h"
#include "UntVelkorLog.h"

#include <QHash>

TLGDiariosClasse::TLGDiariosClasse() : m_dados(std::make_unique<TDataAccess>()) {}

// Destroying the writer joins its jobs, so this can block for about its grace time, kEsperaFimMs
// (10 s).
TLGDiariosClasse::~TLGDiariosClasse()
{
    // The jobs still pending end (or stop waiting) before anything goes.
    m_escritor.reset();
    LiberarDependencias();
}

void TLGDiariosClasse::CriarDependencias()
{
    m_dependencias.Criar();
}

void TLGDiariosClasse::LiberarDependencias()
{
    m_dependencias.Liberar();
}

IXMLReader& TLGDiariosClasse::Leitor()
{
    if (!m_leitor)
        m_leitor = std::make_unique<TXMLReader>();
    return *m_leitor;
}

// One controller serves all requests made through this object, so its count of pending jobs and
// the join at its destruction cover them all.
TXMLWriterController& TLGDiariosClasse::Escritor()
{
    if (!m_escritor)
        m_escritor = std::make_unique<TXMLWriterController>();
    return *m_escritor;
}

std::unique_ptr<TDocumentoDiario> TLGDiariosClasse::LerDocumento(const QString& arquivo)
{
    return Leitor().LerDocumento(arquivo);
}

std::unique_ptr<TListaNotasDiario> TLGDiariosClasse::LerNotas(const QString& arquivo, const TDiario& diario,
                                                              const TDisciplina& disciplina,
                                                              const TPeriodoLetivo& periodo)
{
    return Leitor().LerNotas(arquivo, diario, disciplina, periodo);
}

// Callers get a code above zero or an exception. A missing calendar logic, a class without
// calendar and a code of 0 or less all end in the same exception.
int TLGDiariosClasse::CodigoCalendarioTurma(int codigoTurma)
{
    TLGCalendarios* calendarios = TLGCalendarios::Instancia();
    const std::unique_ptr<TCalendario> calendario =
        calendarios ? calendarios->RecuperarCalendarioTurma(codigoTurma) : nullptr;
    if (!calendario || calendario->Codigo() <= 0)
        throw AnoLetivoNaoVinculadoException(QStringLiteral("Calendario não vinculado à turma"));
    return calendario->Codigo();
}

namespace {
// The period's mark in the loaded file: 1 imported, 0 not, -1 no mark.
int MarcaNoArquivo(const TDocumentoDiario& documento, const TDiario& diario, const TPeriodoLetivo& periodo)
{
    // The diary is matched by its ID attribute but the period by its ID child element. Diary 7 and
    // period 2 give DIARIO[@ID=7] and BIMESTRE[ID=2].
    return documento.DocumentoXML()->Usar([&](TDocumentoXML& xml) {
        xmlNodePtr no = XmlUtils::SelecionarNo(
            xml.Raiz(), QStringLiteral("/DIARIOELETRONICO/DIARIO[@ID=%1]/BIMESTRES/BIMESTRE[ID=%2]/@IMPORTADO")
                            .arg(diario.Id())
                            .arg(periodo.Codigo()));
        // The selected node is the attribute itself, hence the path ".". The -1 keeps an absent
        // mark apart from a mark that says not imported.
        return no ? int(XmlUtils::LerBooleano(no, QStringLiteral("."))) : -1;
    });
}
}  // namespace

// Expects a document from LerDocumento, which refuses diaries without a class, because the class
// name is read here without a check. An exception from a missing calendar ends the whole pass,
// with the earlier periods already filled.
QStringList TLGDiariosClasse::RecuperarImportacoes(TDocumentoDiario& documento)
{
    QStringList divergentes;
    for (TDiario* diario : *documento.Diarios())
        for (TPeriodoLetivo* periodo : *diario->Periodos()) {
            RecuperarImportacao(*diario, *periodo);
            // Without a key there is no saved status to compare with the file.
            if (periodo->IdImportacao() <= 0)
                continue;
            // A row saying imported with a mark of 0 is listed, and so is the reverse; a mark of
            // -1 is not.
            const int marca = MarcaNoArquivo(documento, *diario, *periodo);
            if (marca >= 0 && bool(marca) != periodo->Importado())
                divergentes << QStringLiteral("%1 - %2").arg(diario->Turma()->Nome(), periodo->Nome());
        }
    return divergentes;
}

void TLGDiariosClasse::RecuperarImportacao(const TDiario& diario, TPeriodoLetivo& periodo)
{
    const TDisciplina* principal = diario.DisciplinaPrincipal();
    const int codigoTurma = diario.Turma() ? diario.Turma()->Codigo() : 0;
    const int calendario = CodigoCalendarioTurma(codigoTurma);
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral(
        "SELECT IDIMPORTACAO, IMPORTADO, DATAIMPORTACAO, HORAIMPORTACAO FROM TABDIARIOSPERIODOSLETIVOS "
        "WHERE CODIGOPERIODOLETIVO = :PERIODO AND CODIGODISCIPLINA = :DISCIPLINA AND CODIGOTURMA = :TURMA "
        "AND CODIGOCALENDARIO = :CALENDARIO"));
    sql->SetParametro(QStringLiteral("PERIODO"), periodo.Codigo());
    sql->SetParametro(QStringLiteral("DISCIPLINA"), principal ? principal->Codigo() : 0);
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->SetParametro(QStringLiteral("CALENDARIO"), calendario);
    sql->Executar();
    // With no row the period keeps the values it had, so its key stays unset for a period just
    // loaded.
    if (sql->Eof())
        return;
    periodo.SetIdImportacao(sql->Campo(QStringLiteral("IDIMPORTACAO")).toInt());
    periodo.SetImportado(ControlUtils::SimNaoParaBool(sql->Campo(QStringLiteral("IMPORTADO")).toString()));
    periodo.SetDataImportacao(TData::DeQDate(sql->Campo(QStringLiteral("DATAIMPORTACAO")).toDate()));
    periodo.SetHoraImportacao(sql->Campo(QStringLiteral("HORAIMPORTACAO")).toTime());
}

// The period's key, date and time change only after the transaction is confirmed, so a failed save
// leaves the object as it was. The flag saved is the one already in the period: the caller sets it
// before this call.
bool TLGDiariosClasse::PersistirImportacao(const TDiario& diario, TPeriodoLetivo& periodo)
{
    const TDisciplina* principal = diario.DisciplinaPrincipal();
    const int codigoTurma = diario.Turma() ? diario.Turma()->Codigo() : 0;
    // One reading serves both the row and the period, so the two show the same moment.
    const QDateTime agora = QDateTime::currentDateTime();
    try {
        // Declared inside the try, so an exception before Confirmar destroys the transaction
        // unconfirmed. The calendar lookup is covered as well.
        TTransacaoLogica transacao(QStringLiteral("PersistirDiarioPeriodoLetivo"));
        const int calendario = CodigoCalendarioTurma(codigoTurma);
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRDIARIOPERIODO"));
        // A key of 0 or less means no row is known yet, and is passed as null.
        p->SetParametro(QStringLiteral("INIDIMPORTACAO"),
                        periodo.IdImportacao() > 0 ? QVariant(periodo.IdImportacao()) : QVariant());
        p->SetParametro(QStringLiteral("INCODIGOPERIODOLETIVO"), periodo.Codigo());
        p->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), principal ? principal->Codigo() : 0);
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), codigoTurma);
        p->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), calendario);
        p->SetParametro(QStringLiteral("INIMPORTADO"), ControlUtils::BoolParaSimNao(periodo.Importado()));
        p->SetParametro(QStringLiteral("INDATAIMPORTACAO"), agora.date());
        p->SetParametro(QStringLiteral("INHORAIMPORTACAO"), agora.time());
        p->Executar();
        // The row's key, so a second import of the period updates that row.
        const int chave = p->Saida(QStringLiteral("OUTIDIMPORTACAO")).toInt();
        transacao.Confirmar();
        periodo.SetIdImportacao(chave);
    } catch (const DBConnectionException&) {
        // A connection error goes on to the caller, while other standard exceptions become a
        // warning and a false result. This handler has to come before the general one to be
        // reached.
        throw;
    } catch (const std::exception& erro) {
        qWarning("Situação da importação do diário não salva: %s", erro.what());
        return false;
    }
    VelkorLog::Registra(QStringLiteral("IMPORTAÇÃO DO DIÁRIO DE CLASSE DA TURMA Nº %1, DA DISCIPLINA %2, DO %3")
                            .arg(codigoTurma)
                            .arg(principal ? principal->NomeExibicao() : QString(), periodo.Nome()));
    periodo.SetDataImportacao(TData::DeQDate(agora.date()));
    periodo.SetHoraImportacao(agora.time());
    return true;
}

void TLGDiariosClasse::MarcarImportado(const TDocumentoDiario& documento, const TDiario& diario,
                                       const TPeriodoLetivo& periodo)
{
    // Returning normally means that the request was accepted, not that the file was saved.
    Escritor().MarcarImportado(documento, diario, periodo);
}

void TLGDiariosClasse::ImprimirImportacao(const TDocumentoDiario& documento)
{
    TImpressaoImportacaoDiariosClasse impressao(documento);
    impressao.Imprimir();
}

EnSituacaoTurma::Valores TLGDiariosClasse::SituacaoTurma(int codigoTurma)
{
    return TLGTurmas::Criar()->RecuperarSituacaoTurma(codigoTurma);
}

bool TLGDiariosClasse::ImportarNotas(TDiario& diario, TPeriodoLetivo& periodo, const QString& arquivo)
{
    // The caller's own diary and period are passed by address. This method neither saves the
    // status row nor marks the file itself; PersistirImportacao and MarcarImportado do that.
    const TDadosDiario dados{arquivo, &diario, &periodo};
    return TLGTurmas::Criar()->LancarNotasTurma(dados);
}
