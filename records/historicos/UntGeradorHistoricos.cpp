/*
 * Creates, refreshes and removes the school records and transfers that follow a student's
 * enrolment. The usual path finds or creates the record, stores it to obtain its code, fills the
 * entry of the series and year, and then writes one row per discipline. Transfers also read
 * grades, absences and lessons through a replaceable source shared by every generator. The year's
 * settings live in m_periodoAno and have to be loaded before the decimals or the year are used.
 * Failures come back as false, some of them after a message.
 */
#include "UntGeradorHistoricos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "ClsMensagem.h"
#include "UntDadosAlunosHistorico.h"
#include "EnumTipoAvaliacao.h"
#include "EnumSerieEtapa.h"
#include "EnumTipoPeriodoLetivo.h"
#include "EnumTiposEnumerados.h"
#include "NxqMorUtils.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGHistoricos.h"
#include "UntLGSeries.h"
#include "UntLGSeriesHistorico.h"
#include "UntTextosHistorico.h"
#include "UntVelkorLog.h"

using namespace TextosHistorico;

namespace {
// The static object is built on the first call and lives until the program ends, so the pointer
// stays valid for whoever holds it.
IDadosAlunosHistorico* Padrao()
{
    static TDadosAlunosBanco dados;
    return &dados;
}
// Shared by all generators and not owned here: a source given to SetDados has to outlive its use.
IDadosAlunosHistorico* g_dados = Padrao();

const auto kHistorico = EnTipoHistorico::TipoDocHistorico;
const auto kTransferencia = EnTipoHistorico::TipoDocTransferencia;

void Falha(const QString& operacao)
{
    TMensagem::FalhaAoSalvar(operacao);
}

// The name, school and class data an entry of the year carries.
void PreencherSerie(TSerieHistorico& entrada, const TSerie& serie, const TEscola* escola, const TTurmaRegular* turma,
                    const QString& ano)
{
    entrada.SetCodigoOrdem(serie.CodigoOrdem());
    entrada.SetCodigoSerieMatricula(serie.CodigoSerie());
    entrada.SetAno(ano);
    // An entry may be reused from an earlier run, so the end date and the approval are reset: the
    // year is being opened again.
    entrada.SetDataTerminoAno(QString());
    entrada.SetModulo(TiposEnumerados::ModuloToStr(serie.Modulo()));
    entrada.SetSerieAprovada(false);
    entrada.SetNomeSerie(serie.Nome());
    // Without a class, the entry keeps whatever class name and shift it already had.
    if (turma) {
        entrada.SetNomeTurma(turma->Nome());
        entrada.SetTurno(EnTurno::ToStr(turma->Turno()));
    }
    // A school that was not found likewise leaves the entry's school fields as they were.
    if (escola) {
        entrada.SetNomeEscola(escola->Nome());
        entrada.SetCidadeEscola(escola->Municipio());
        entrada.SetEstadoEscola(escola->UF());
        entrada.SetDiretor(escola->ResponsavelI());
        entrada.SetAutorizacaoDiretor(escola->AutorizacaoI());
    }
    entrada.SetImprimeSerie(true);
}

// The course's names and acts as the record prints them.
void PreencherCurso(THistorico& historico, const TCurso& curso)
{
    // The same fields are filled from a TFichaTurma by its own PreencherCurso; a field added to
    // one has to be added to the other.
    historico.SetCodigoCurso(curso.Codigo());
    historico.SetNomeCurso(curso.Nome());
    historico.SetFundamentacaoLegalCurso(curso.FundamentacaoLegal());
    historico.SetAtoCriacaoCurso(curso.AtoCriacao());
    historico.SetDataCriacaoCurso(curso.DataCriacao());
    historico.SetAtoAprovacaoCurso(curso.AtoAprovacao());
    historico.SetDataAprovacaoCurso(curso.DataAprovacao());
    historico.SetQuantidadeSeries(curso.QuantidadeSeriesReal());
}

std::unique_ptr<TDisciplinaHistorico> NovaLinha(const TDisciplina& disciplina, const TCurso& curso,
                                                const QString& resultado)
{
    auto linha = std::make_unique<TDisciplinaHistorico>();
    linha->SetNomeDisciplinaHistorico(disciplina.Nome());
    linha->SetResultadoFinal(resultado);
    // A discipline whose area is not among the course's gets a row with both area names unset.
    if (const TAreaDisciplinar* area = curso.AreaDisciplinarPorCodigo(disciplina.CodigoAreaDisciplina())) {
        linha->SetNomeAreaConhecimento(area->NomeAreaConhecimento());
        linha->SetNomeItemAreaConhecimento(area->NomeItemAreaConhecimento());
    }
    // Marks the row as one to insert, since it is always built new.
    linha->SetAcoes(EnAcoes{EnAcao::Inclusao});
    return linha;
}

TLGHistoricos& LogicaHistoricos()
{
    return *TLGHistoricos::Instancia();
}

// What the entry of the year takes from the class, the course and the
// course's calendar.
struct TFichaTurma {
    // These flags tell whether the course and the class were found. The query returns a row even
    // when they were not, and Turma is never null after the read, so neither can serve as the
    // test.
    bool CursoExiste = false;
    bool TurmaExiste = false;
    std::unique_ptr<TTurmaRegular> Turma = std::make_unique<TTurmaRegular>();
    QString NomeCurso, FundamentacaoLegal, AtoCriacao, AtoAprovacao;
    TData DataCriacao, DataAprovacao;
    int QuantidadeSeriesReal = 0;
    int CodigoCalendarioCurso = 0;
    int CodigoEtapa = 0;
    QString AnoLetivo, CriteriosAvaliacao, ObservacaoHistorico;

    // The course's names and acts as the record prints them.
    void PreencherCurso(THistorico& historico, int codigoCurso) const
    {
        historico.SetCodigoCurso(codigoCurso);
        historico.SetNomeCurso(NomeCurso);
        historico.SetFundamentacaoLegalCurso(FundamentacaoLegal);
        historico.SetAtoCriacaoCurso(AtoCriacao);
        historico.SetDataCriacaoCurso(DataCriacao);
        historico.SetAtoAprovacaoCurso(AtoAprovacao);
        historico.SetDataAprovacaoCurso(DataAprovacao);
        historico.SetQuantidadeSeries(QuantidadeSeriesReal);
    }
};

// The series of flow correction do not count among the course's series.
TFichaTurma LerFichaTurma(int codigoTurma, int codigoCurso)
{
    TDataAccess dados;
    // RDB$DATABASE holds exactly one row in Firebird, and the outer joins hang from it, so one row
    // comes back even when the course or class is missing. The subquery takes the flow-correction
    // series out of the count: a course of 9 series with 2 of them gives 7.
    auto comando = dados.NovoSQL(QStringLiteral(
        "SELECT C.CODIGOCURSO, T.CODIGOTURMA, T.NOME, T.TURNO, C.NOME, C.COMPLEMENTO, C.ATOCRIACAOCURSO, "
        "C.DATACRIACAOCURSO, C.ATOAPROVACAOCURSO, C.DATAAPROVACAOCURSO, C.QUANTIDADESERIES - (SELECT COUNT(*) "
        "FROM TABSERIE X WHERE X.CODIGOCURSO = C.CODIGOCURSO AND X.CODIGOSERIEETAPA IN (:FLUXOSERIES, :FLUXOANOS)), "
        "C.CODIGOCALENDARIO, C.CODIGOETAPA, K.ANOLETIVO, K.CRITERIOSAVALIACAO, K.OBSERVACAOHISTORICO "
        "FROM RDB$DATABASE LEFT JOIN TABCURSO C ON C.CODIGOCURSO = :CURSO "
        "LEFT JOIN TABTURMA T ON T.CODIGOTURMA = :TURMA "
        "LEFT JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = C.CODIGOCALENDARIO"));
    comando->SetParametro(QStringLiteral("CURSO"), codigoCurso);
    comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    comando->SetParametro(QStringLiteral("FLUXOSERIES"), int(EnSerieEtapa::CorrecaoFluxoSeries));
    comando->SetParametro(QStringLiteral("FLUXOANOS"), int(EnSerieEtapa::CorrecaoFluxoAnos));
    comando->Executar();
    TFichaTurma ficha;
    // The columns are read by position, so the numbers must follow the SELECT list. The two codes
    // come back null exactly when their join found nothing.
    ficha.CursoExiste = !comando->Valor(0).isNull();
    ficha.TurmaExiste = !comando->Valor(1).isNull();
    // The code is set from the parameter even when the class was not found; TurmaExiste is what
    // tells.
    ficha.Turma->SetCodigo(codigoTurma);
    ficha.Turma->SetNome(comando->Valor(2).toString());
    ficha.Turma->SetTurno(EnTurno::StrToTurno(comando->Valor(3).toString()));
    ficha.NomeCurso = comando->Valor(4).toString();
    ficha.FundamentacaoLegal = comando->Valor(5).toString();
    ficha.AtoCriacao = comando->Valor(6).toString();
    ficha.DataCriacao = TData::DeQDate(comando->Valor(7).toDate());
    ficha.AtoAprovacao = comando->Valor(8).toString();
    ficha.DataAprovacao = TData::DeQDate(comando->Valor(9).toDate());
    ficha.QuantidadeSeriesReal = comando->Valor(10).toInt();
    ficha.CodigoCalendarioCurso = comando->Valor(11).toInt();
    ficha.CodigoEtapa = comando->Valor(12).toInt();
    ficha.AnoLetivo = comando->Valor(13).toString();
    ficha.CriteriosAvaliacao = comando->Valor(14).toString();
    ficha.ObservacaoHistorico = comando->Valor(15).toString();
    comando->Fechar();
    return ficha;
}

// The record's entry of the series and year (the first in the record's
// order, among those with a calendar), or a new one.
std::unique_ptr<TSerieHistorico> EntradaDoAno(int codigoHistorico, int codigoSerie, const QString& ano)
{
    // A record with no code yet has no entries to search, so the query is skipped and a new entry
    // is returned.
    if (codigoHistorico > 0) {
        TDataAccess dados;
        auto comando = dados.NovoSQL(QStringLiteral(
            "SELECT FIRST 1 S.CODIGOSERIEHISTORICO FROM TABSERIEHISTORICO S "
            "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = S.CODIGOCALENDARIO "
            "WHERE S.CODIGOHISTORICO = :HISTORICO AND S.CODIGOSERIEMATRICULA = :SERIE AND S.ANOLETIVO = :ANO "
            "ORDER BY S.CODIGOORDEM, C.ANOLETIVO, S.CODIGOSERIEHISTORICO"));
        comando->SetParametro(QStringLiteral("HISTORICO"), codigoHistorico);
        comando->SetParametro(QStringLiteral("SERIE"), codigoSerie);
        comando->SetParametro(QStringLiteral("ANO"), ano);
        comando->Executar();
        const int codigo = comando->Eof() ? 0 : comando->Valor(0).toInt();
        comando->Fechar();
        // When the entry cannot be loaded, control falls through to the new entry below, so the
        // caller always gets an object.
        if (codigo > 0)
            if (TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia())
                if (auto entrada = series->RecuperarSerie(codigo, false))
                    return entrada;
    }
    return std::make_unique<TSerieHistorico>();
}

// The entry, then its rows replaced by one "-" row per discipline of the
// class: one statement deletes the old rows and one writes the new ones,
// whatever the number of disciplines. The areas are the course's, as the
// course lists them.
bool GravarEntradaComLinhas(TSerieHistorico& entrada, EnTipoHistorico::Valores tipo, const QString& contexto,
                            EnResultado::Valores resultado, int codigoTurma, int codigoCurso, int codigoEtapa)
{
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    if (!series)
        return false;
    // The entry, the deletion and the insertion belong together: the confirmation is reached only
    // once the three have run, so old rows are not given up without their replacements.
    TTransacaoLogica transacao(QStringLiteral("GerarSerieHistorico"));
    // The list is emptied so that PersistirSerie has no rows to store; they are written by the SQL
    // below. With no grades to format, the decimals are passed as -1.
    entrada.ListaDisciplinasHistorico()->Limpar();
    if (series->PersistirSerie(EnAcao::Nenhuma, tipo, entrada, -1)) {
        try {
            TDataAccess dados;
            auto apagar = dados.NovoSQL(
                QStringLiteral("DELETE FROM TABDISCIPLINAHISTORICO WHERE CODIGOSERIEHISTORICO = :ENTRADA"));
            // The code is read after the entry was stored, because a new entry has none before
            // that.
            apagar->SetParametro(QStringLiteral("ENTRADA"), entrada.CodigoSerieHistorico());
            apagar->Executar();
            // The rows come straight from the class's series: 12 disciplines give 12 rows with "-"
            // as grade, lessons and absences. The outer join keeps a discipline that has no area,
            // and NULLIF stores an empty area name as null. The final order follows the
            // disciplines' own order, with the code settling ties.
            auto linhas = dados.NovoSQL(QStringLiteral(
                "INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, NOME, AREA, ITEMAREA, NOTA, CARGAHORARIA, "
                "FALTA, RESULTADOFINAL) "
                "SELECT :ENTRADA, COALESCE(D.NOME, ''), NULLIF(A.OUTNOMEAREACONHECIMENTO, ''), "
                "NULLIF(A.OUTNOMEITEMAREACONHECIMENTO, ''), '-', '-', '-', :RESULTADO "
                "FROM TABTURMA T JOIN TABDISCIPLINA D ON D.CODIGOSERIE = T.CODIGOSERIE "
                "LEFT JOIN PROCRECUPERARAREASDISCCURSO(:CURSO, :ETAPA) A "
                "ON A.OUTCODIGOAREADISCIPLINA = D.CODIGOAREADISCIPLINA "
                "WHERE T.CODIGOTURMA = :TURMA ORDER BY D.ORDEM, D.CODIGODISCIPLINA"));
            linhas->SetParametro(QStringLiteral("ENTRADA"), entrada.CodigoSerieHistorico());
            linhas->SetParametro(QStringLiteral("RESULTADO"), EnResultado::ToStr(resultado));
            linhas->SetParametro(QStringLiteral("CURSO"), codigoCurso);
            linhas->SetParametro(QStringLiteral("ETAPA"), codigoEtapa);
            linhas->SetParametro(QStringLiteral("TURMA"), codigoTurma);
            linhas->Executar();
            transacao.Confirmar();
            return true;
        } catch (const DBConnectionException&) {
            // A lost connection leaves without the failure message; other errors drop to the
            // message below.
            throw;
        } catch (const std::exception&) {
        }
    }
    Falha(QStringLiteral("gerar a série do histórico do aluno") + contexto);
    return false;
}
}  // namespace

TGeradorHistoricos::TGeradorHistoricos()
{
    m_historicos.Criar();
}

TGeradorHistoricos::~TGeradorHistoricos() = default;

void TGeradorHistoricos::SetDados(IDadosAlunosHistorico* dados)
{
    // Passing null goes back to the database source, so g_dados is never null.
    g_dados = dados ? dados : Padrao();
}

// Fills the settings that Decimais, the year and the calendar code are taken from, so it has to
// run before them.
void TGeradorHistoricos::CarregarPeriodoAnoCurso(int codigoCurso)
{
    if (TLGCalendarios* calendarios = TLGCalendarios::Instancia())
        calendarios->RecuperarPeriodoAnoCurso(codigoCurso, m_periodoAno);
}

int TGeradorHistoricos::Decimais() const
{
    bool numero = false;
    // "2" gives 2; an empty or non-numeric setting gives -1, meaning no decimals defined. Callers
    // that must format a number use 0 in that case.
    const int decimais = m_periodoAno.CasasDecimaisNota().toInt(&numero);
    return numero ? decimais : -1;
}

// Loads just the series' own columns, without disciplines or periods, which covers what an entry
// copies from a series.
std::unique_ptr<TSerie> TGeradorHistoricos::RecuperarSerieEntrada(int codigoSerie)
{
    TDataAccess dados;
    auto comando = dados.NovoSQL(QStringLiteral("SELECT CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, MODULO, NOME, "
                                                "AMPAROLEGAL FROM TABSERIE WHERE CODIGOSERIE = :SERIE"));
    comando->SetParametro(QStringLiteral("SERIE"), codigoSerie);
    comando->Executar();
    // A series with no course is treated as not found.
    if (comando->Eof() || comando->Valor(0).isNull())
        return nullptr;
    auto serie = std::make_unique<TSerie>();
    serie->SetCodigoSerie(codigoSerie);
    serie->SetCodigoCurso(comando->Valor(0).toInt());
    serie->SetCodigoSerieEtapa(comando->Valor(1).toInt());
    serie->SetCodigoOrdem(comando->Valor(2).toInt());
    serie->SetModulo(TiposEnumerados::StrToModulo(comando->Valor(3).toString()));
    serie->SetNome(comando->Valor(4).toString());
    serie->SetAmparoLegal(comando->Valor(5).toString());
    comando->Fechar();
    return serie;
}

// Reads the class in one query and then borrows the disciplines and periods from its series, since
// both are defined there. Null means that the class does not exist.
std::unique_ptr<TTurmaRegular> TGeradorHistoricos::RecuperarTurmaRegular(int codigoTurma)
{
    TDataAccess dados;
    auto comando = dados.NovoSQL(QStringLiteral("SELECT T.CODIGOESCOLA, T.CODIGOSERIE, T.NOME, T.TURNO, S.CODIGOCURSO "
                                                "FROM TABTURMA T LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                                "WHERE T.CODIGOTURMA = :TURMA"));
    comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    comando->Executar();
    if (comando->Eof())
        return nullptr;
    auto turma = std::make_unique<TTurmaRegular>();
    turma->SetCodigo(codigoTurma);
    turma->SetCodigoEscola(comando->Valor(0).toInt());
    turma->SetCodigoSerie(comando->Valor(1).toInt());
    turma->SetNome(comando->Valor(2).toString());
    turma->SetTurno(EnTurno::StrToTurno(comando->Valor(3).toString()));
    // The outer join keeps a class whose series is missing; its course code then becomes 0.
    turma->SetCodigoCurso(comando->Valor(4).toInt());
    comando->Fechar();
    if (TLGSeries* series = TLGSeries::Instancia()) {
        if (std::unique_ptr<TSerie> serie = series->RecuperarSerie(turma->CodigoSerie())) {
            auto disciplinas = std::make_unique<TListaDisciplina>();
            // Each discipline is moved, not copied, out of the series, which is destroyed at the
            // end of this block. Taking position 0 until the list is empty keeps the original
            // order.
            while (!serie->ListaDisciplinas()->Vazia())
                disciplinas->Adiciona(serie->ListaDisciplinas()->Extrair(0));
            auto periodos = std::make_unique<TListaPeriodosLetivos>();
            while (!serie->ListaPeriodosLetivos()->Vazia())
                periodos->Adiciona(serie->ListaPeriodosLetivos()->Extrair(0));
            // The class becomes the owner of both lists here. If the series could not be loaded
            // this is skipped, and GerarTransferencia tests both lists before using them.
            turma->SetDisciplinas(std::move(disciplinas));
            turma->SetPeriodosLetivos(std::move(periodos));
        }
    }
    return turma;
}

// Opens the year in the student's record at enrolment. The record is found by student and course
// and stored first, then the entry of the series and year is found or created, and
// GravarEntradaComLinhas stores it with its rows. The result is true only when that last step
// succeeds.
bool TGeradorHistoricos::GerarSerieHistorico(int codigoEscola, qint64 codigoAluno, EnResultado::Valores resultado,
                                             const QString& contexto, const QString& nomeExibicao,
                                             const TSerie& serie, int ordemAnterior, int codigoTurma, int codigoCurso)
{
    try {
        // The course, its calendar and the class in one read: the whole
        // course (its series with every discipline) and the calendar's
        // events were read for four of their fields, at every enrolment.
        const TFichaTurma ficha = LerFichaTurma(codigoTurma, codigoCurso);
        // Tested before anything is written, so an unknown course leaves no record behind.
        if (!ficha.CursoExiste)
            throw Excecao(QStringLiteral("Curso não encontrado."));
        // The school is not part of the search: a student who changed school continues the same
        // record of the course, which then takes the new school's code. With no record the code is
        // 0, and a blank record is filled.
        const int codigo = LogicaHistoricos().RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, kHistorico);
        std::unique_ptr<THistorico> historico = LogicaHistoricos().RecuperarHistorico(codigo, false);
        historico->SetCodigoHistorico(codigo);
        historico->SetCodigoEscola(codigoEscola);
        historico->SetCodigoAluno(codigoAluno);
        historico->SetTipo(kHistorico);
        historico->SetNomeAluno(nomeExibicao);
        ficha.PreencherCurso(*historico, codigoCurso);
        historico->SetCriteriosAvaliacao(ficha.CriteriosAvaliacao);
        historico->SetExibirPrimeiraSerie(true);
        // A note already in the record is kept; the calendar's text fills it only when it is empty
        // or just spaces.
        if (historico->Observacao().trimmed().isEmpty())
            historico->SetObservacao(ficha.ObservacaoHistorico);
        // The record goes first because the entry needs its code.
        if (!LogicaHistoricos().PersistirHistorico(EnAcao::Nenhuma, *historico)) {
            Falha(QStringLiteral("gerar o histórico do aluno ") + contexto);
            return false;
        }
        const std::unique_ptr<TEscola> escola = LogicaHistoricos().RecuperarEscola(codigoEscola, false, false, false);
        if (!ficha.TurmaExiste)
            throw Excecao(QStringLiteral("Turma não encontrada."));

        // For a record created just now the local code is still 0, so this gives a new entry
        // without a query.
        std::unique_ptr<TSerieHistorico> entrada = EntradaDoAno(codigo, serie.CodigoSerie(), ficha.AnoLetivo);
        // Taken from the record object and not from the local code, which stays 0 when the record
        // is new.
        entrada->SetCodigoHistorico(historico->CodigoHistorico());
        entrada->SetCodigoCalendario(ficha.CodigoCalendarioCurso);
        PreencherSerie(*entrada, serie, escola.get(), ficha.Turma.get(), ficha.AnoLetivo);
        // Zero or less means no earlier order was given, and the entry keeps its own.
        if (ordemAnterior > 0)
            entrada->SetCodigoOrdemAnterior(ordemAnterior);
        entrada->SetCorrecaoFluxo(serie.IsCorrecaoFluxo());
        // A flow-correction series also shows where the student came from: a name "A" with origin
        // "B" becomes "A - B". An empty origin keeps the name set by PreencherSerie.
        if (serie.IsCorrecaoFluxo()) {
            const QString origem = g_dados->NomeSerieRemanejamento(codigoAluno, codigoEscola);
            if (!origem.isEmpty())
                entrada->SetNomeSerie(serie.Nome() + QStringLiteral(" - ") + origem);
        }
        // The year has no totals yet, so both show the same dash as the discipline rows.
        entrada->SetTotalCargaHoraria(QStringLiteral("-"));
        entrada->SetTotalFalta(QStringLiteral("-"));
        entrada->SetResultadoFinal(EnResultado::ToStr(resultado));
        entrada->SetAmparoLegal(serie.AmparoLegal());
        // These three results count as supported by law whatever the series says, so a blank legal
        // text receives a standard one. The order matters: the series' text is copied above before
        // it is tested here.
        if (resultado == EnResultado::Avancado || resultado == EnResultado::Classificado
            || resultado == EnResultado::Reclassificado) {
            entrada->SetSerieAmparada(true);
            if (entrada->AmparoLegal().trimmed().isEmpty())
                entrada->SetAmparoLegal(QStringLiteral("AMPARADO POR LEI"));
        } else {
            // For other results the flag follows the series: with a legal text it is supported,
            // with an empty one it is not.
            entrada->SetSerieAmparada(!entrada->AmparoLegal().isEmpty());
        }
        return GravarEntradaComLinhas(*entrada, historico->Tipo(), contexto, resultado, codigoTurma, codigoCurso,
                                      ficha.CodigoEtapa);
    } catch (const DBConnectionException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// Does for a loaded entry what GravarEntradaComLinhas does by SQL: stored rows are deleted one by
// one, the list is rebuilt from the class's disciplines, and the entry is stored with them. The
// year's settings must be loaded beforehand, as the decimals come from them.
bool TGeradorHistoricos::GerarDisciplinasSerieHistorico(TSerieHistorico& serie, EnTipoHistorico::Valores tipo,
                                                        const QString& contexto, EnResultado::Valores resultado,
                                                        const TTurmaRegular& turma, const TCurso& curso)
{
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    if (!series)
        return false;
    // A row with code 0 has nothing stored to delete. The first deletion that fails ends the
    // method, before the list is touched.
    for (TDisciplinaHistorico* linha : *serie.ListaDisciplinasHistorico())
        if (linha->CodigoDisciplinaHistorico() > 0 && !series->ExcluirDisciplina(linha->CodigoDisciplinaHistorico()))
            return false;
    // Emptied only after the deletions, which need the codes held in these rows.
    serie.ListaDisciplinasHistorico()->Limpar();
    const QString textoResultado = EnResultado::ToStr(resultado);
    // One row per discipline, in the class's order, each with dashes until there is something to
    // show.
    for (const TDisciplina* disciplina : *turma.Disciplinas()) {
        auto linha = NovaLinha(*disciplina, curso, textoResultado);
        linha->SetNota(QStringLiteral("-"));
        linha->SetFalta(QStringLiteral("-"));
        linha->SetCargaHoraria(QStringLiteral("-"));
        serie.ListaDisciplinasHistorico()->Adiciona(std::move(linha));
    }
    if (!series->PersistirSerie(EnAcao::Nenhuma, tipo, serie, Decimais())) {
        Falha(QStringLiteral("gerar a série do histórico do aluno") + contexto);
        return false;
    }
    return true;
}

// Rebuilds the discipline rows of the current year's entry, for a student who already has a
// record. The search includes the class's school, unlike the one in GerarSerieHistorico.
bool TGeradorHistoricos::AtualizarSerieHistoricoCursando(qint64 codigoAluno, const TCurso& curso,
                                                         const TTurmaRegular& turma, const TSerie& serie)
{
    try {
        CarregarPeriodoAnoCurso(curso.Codigo());
        const int codigo =
            LogicaHistoricos().RecuperarCodigoHistorico(turma.CodigoEscola(), codigoAluno, curso.Codigo(), kHistorico, QString());
        // No record means nothing to refresh, which counts as success.
        if (codigo <= 0)
            return true;
        const std::unique_ptr<THistorico> historico = LogicaHistoricos().RecuperarHistorico(codigo, true);
        // Series and year must both match, so a student repeating the series has the earlier
        // year's entry left alone.
        TSerieHistorico* entrada =
            historico->ListaSeriesHistorico()->PorSerieMatriculaEAno(serie.CodigoSerie(), m_periodoAno.AnoLetivo());
        if (!entrada)
            return true;
        // The rows' result is the operation's: a failure fails the enrolment.
        return GerarDisciplinasSerieHistorico(*entrada, kHistorico, QString(), EnResultado::Cursando, turma, curso);
    } catch (const std::exception&) {
        return false;
    }
}

// Undoes the entry opened at enrolment. True also covers the cases where there was nothing to
// remove.
bool TGeradorHistoricos::ExcluirSerieHistoricoCursando(qint64 codigoAluno, int codigoCurso, const QString& ano,
                                                       int codigoSerie)
{
    try {
        const int codigo = LogicaHistoricos().RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, kHistorico);
        if (codigo <= 0)
            return true;
        const std::unique_ptr<THistorico> historico = LogicaHistoricos().RecuperarHistorico(codigo, true);
        TListaSeriesHistorico* lista = historico->ListaSeriesHistorico();
        // A record without entries has nothing left to keep and is removed whole.
        if (lista->Vazia())
            return LogicaHistoricos().ExcluirHistorico(codigo, kHistorico);
        const TSerieHistorico* entrada = lista->PorSerieMatriculaEAno(codigoSerie, ano);
        // Only an entry still in progress may go; one with any other result is kept, and the call
        // still succeeds.
        if (!entrada || EnResultado::StrToResultado(entrada->ResultadoFinal()) != EnResultado::Cursando)
            return true;
        // Removing the only entry would leave an empty record, so the record itself is deleted.
        // With 3 entries, just the matching one goes, through the call below.
        if (lista->Quantidade() == 1)
            return LogicaHistoricos().ExcluirHistorico(codigo, kHistorico);
        TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
        return series && series->ExcluirSerieHistorico(*entrada);
    } catch (const std::exception&) {
        return false;
    }
}

// Builds the transfer document from nothing each time: earlier transfers of the student in the
// course are deleted, a new record is stored, and one entry receives a row for each normal period
// and discipline, with grade, absences and lessons.
bool TGeradorHistoricos::GerarTransferencia(const TAluno& aluno, const TTurmaRegular& turma,
                                            const QString& dataTransferencia, const TCurso& curso, const TSerie& serie)
{
    try {
        CarregarPeriodoAnoCurso(curso.Codigo());
        const int codigoEscola = turma.CodigoEscola();
        const std::unique_ptr<TEscola> escola = LogicaHistoricos().RecuperarEscola(codigoEscola, false, false, false);
        // Deleting every earlier transfer first keeps a single one per student and course. The
        // first failure stops the work before a new one is created.
        for (const QString& codigo : LogicaHistoricos().ListarCodigosHistoricos(aluno.CodigoAluno(), curso.Codigo(), kTransferencia))
            if (!LogicaHistoricos().ExcluirHistorico(codigo.toInt(), kTransferencia)) {
                Falha(QStringLiteral("gerar a transferência"));
                return false;
            }
        // Code 0 gives a blank record to fill, not a stored one.
        auto historico = LogicaHistoricos().RecuperarHistorico(0, false);
        historico->SetCodigoEscola(codigoEscola);
        historico->SetCodigoAluno(aluno.CodigoAluno());
        historico->SetTipo(kTransferencia);
        historico->SetAno(m_periodoAno.AnoLetivo());
        historico->SetNomeAluno(aluno.NomeExibicao());
        PreencherCurso(*historico, curso);
        QDate data;
        // A blank date and one that cannot be read both give an empty date; the conversion runs
        // only when the text is not blank.
        historico->SetDataTransferencia(MorUtils::DataVazia(dataTransferencia) || !MorUtils::TextoParaData(dataTransferencia, data)
                                            ? TData()
                                            : TData::DeQDate(data));
        historico->SetNomeSolicitante(QStringLiteral("XXX"));
        historico->SetMotivoTransferencia(QStringLiteral("XXX"));
        historico->SetCriteriosAvaliacao(m_periodoAno.CriteriosAvaliacao());
        historico->SetExibirPrimeiraSerie(true);
        historico->SetObservacao(m_periodoAno.ObservacaoHistorico());
        // Stored before the entry is made, because the entry and the log line use the code it
        // receives.
        if (!LogicaHistoricos().PersistirHistorico(EnAcao::Nenhuma, *historico)) {
            Falha(QStringLiteral("gerar o transferência do aluno"));
            return false;
        }

        // The record's list owns the entry; the pointer is good only while the record lives, which
        // is until the end of this block.
        TSerieHistorico* entrada = historico->ListaSeriesHistorico()->Adiciona(std::make_unique<TSerieHistorico>());
        entrada->SetCodigoHistorico(historico->CodigoHistorico());
        entrada->SetCodigoCalendario(m_periodoAno.CodigoCalendario());
        PreencherSerie(*entrada, serie, escola.get(), &turma, m_periodoAno.AnoLetivo());
        // Unlike the entry made at enrolment, this one carries real totals: the lessons from the
        // data source and the absences from the student.
        entrada->SetTotalCargaHoraria(g_dados->TotalCargaHoraria(aluno.CodigoAluno(), turma.Codigo()));
        entrada->SetTotalFalta(QString::number(aluno.TotalFalta()));
        entrada->SetResultadoFinal(QStringLiteral("CURSANDO"));
        entrada->SetSerieAmparada(false);

        if (turma.PeriodosLetivos() && turma.Disciplinas()) {
            const int decimais = Decimais();
            // Periods of other types get no rows in the transfer.
            const auto normais = turma.PeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
            // The rows run period by period, and inside each by discipline: 4 periods and 10
            // disciplines give 40 rows. The period's order, name and average are therefore
            // repeated in each row.
            for (const TPeriodoLetivo* periodo : *normais)
                for (const TDisciplina* disciplina : *turma.Disciplinas()) {
                    auto linha = NovaLinha(*disciplina, curso, QStringLiteral("CURSANDO"));
                    linha->SetOrdemPeriodo(periodo->CodigoOrdem());
                    linha->SetNomePeriodo(periodo->Nome());
                    // With no decimals defined (-1) the average is written with 0 decimals, while
                    // the grade below receives the -1 itself.
                    linha->SetMediaPeriodo(MorUtils::FormatarNumero(decimais < 0 ? 0 : decimais, periodo->Media()));
                    QString nota =
                        g_dados->Nota(aluno.CodigoAluno(), turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    // Numeric treatment applies to periods graded by average. In the others the
                    // stored text is not a number to format and goes as it is, as does an empty
                    // grade.
                    if (!nota.isEmpty() && periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia) {
                        double valor = 0;
                        // A grade that reads as -2 is a mark and not a value, so the row shows a
                        // dash. Comparing exactly works, since -2 has an exact binary form.
                        if (LerNota(nota, valor) && valor == -2.0)
                            nota = QStringLiteral("-");
                        else
                            nota = NotaParaGravar(nota, decimais);
                    }
                    linha->SetNota(nota);
                    const int falta =
                        g_dados->Falta(aluno.CodigoAluno(), turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    // Zero is written as "0"; -1 means that nothing was recorded and leaves the
                    // field unset.
                    if (falta >= 0)
                        linha->SetFalta(QString::number(falta));
                    // Asked by class, so every student of the class gets the same number for a
                    // period and discipline.
                    const int aulas = g_dados->AulasDadas(turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    if (aulas >= 0)
                        linha->SetCargaHoraria(QString::number(aulas));
                    entrada->ListaDisciplinasHistorico()->Adiciona(std::move(linha));
                }
            TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
            // The entry and its rows are stored in one call, after the list is complete.
            if (!series || !series->PersistirSerie(EnAcao::Nenhuma, kTransferencia, *entrada, decimais)) {
                Falha(QStringLiteral("gerar a série do histórico do aluno"));
                return false;
            }
            // Logged only once the entry and its rows are stored, so a failed transfer leaves no
            // log line.
            VelkorLog::Registra(QStringLiteral("INCLUSÃO DO REGISTRO N° %1 DE TRANSFERÊNCIAS").arg(historico->CodigoHistorico()));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Leaves the writing to a stored procedure, which receives the student and the year's settings. No
// message is shown on failure; the caller has just the false.
bool TGeradorHistoricos::GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma)
{
    try {
        // The record takes the class's year settings: without them the
        // procedure would write an entry with no calendar and still succeed.
        TUsoCalendarios()->RecuperarPeriodoAnoTurma(codigoTurma, m_periodoAno);
        // Opened after the settings were read, so the transaction covers the procedure alone.
        TTransacaoLogica transacao(QStringLiteral("GeraHistoricoAlunoBanco"));
        TDataAccess dados;
        auto procedimento = dados.NovoProcedimento(QStringLiteral("PROCGERARHISTORICOALUNO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), CodigoOuNulo(codigoAluno));
        procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), CodigoOuNulo(m_periodoAno.CodigoCalendario()));
        procedimento->SetParametro(QStringLiteral("INANOLETIVO"), m_periodoAno.AnoLetivo());
        procedimento->SetParametro(QStringLiteral("INDIASLETIVOS"), m_periodoAno.Dias());
        // The minimum goes as text with the calendar's decimals, or with none when they are not
        // defined.
        procedimento->SetParametro(QStringLiteral("INMINIMOAPROVACAO"),
                                   MorUtils::FormatarNumero(Decimais() < 0 ? 0 : Decimais(), m_periodoAno.MinimoAprovacao()));
        procedimento->SetParametro(QStringLiteral("INCRITERIOSAVALIACAO"), m_periodoAno.CriteriosAvaliacao());
        procedimento->SetParametro(QStringLiteral("INOBSERVACAO"), m_periodoAno.ObservacaoHistorico());
        procedimento->Executar();
        procedimento->Fechar();
        // Reached only when the procedure ran without an error; an exception jumps past it to the
        // false below.
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
