// TLGHistoricos: the lookups other modules use, the entries of a record, the
// transfer export and the lookups forwarded to other logic objects. Every
// value goes in as a parameter; a failed query gives the "none" answer.
#include "UntLGHistoricos.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "EnumResultado.h"
#include "IntDialogos.h"
#include "UntDataAccess.h"
#include "UntLGAlunos.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtils.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGSeries.h"
#include "UntLGSeriesHistorico.h"
#include "UntVelkorLog.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// The function-local static is built on the first call, so a caller running during another file's
// static initialisation still gets a ready object. It stays empty until SetImpressora fills it,
// and it is shared by the whole process.
TLGHistoricos::TImpressora& Impressora()
{
    static TLGHistoricos::TImpressora impressora;
    return impressora;
}

TLGHistoricos::TExportador& Exportador()
{
    static TLGHistoricos::TExportador exportador;
    return exportador;
}

using TParametrosBusca = QList<QPair<QString, QVariant>>;

// Binds the three names that kFiltroAlunoCurso uses, so the two change together. The type is
// compared as the text from EnTipoHistorico::ToStr, not as its enum number.
TParametrosBusca ParametrosAlunoCurso(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo)
{
    return {{QStringLiteral("ALUNO"), codigoAluno},
            {QStringLiteral("CURSO"), codigoCurso},
            {QStringLiteral("TIPO"), EnTipoHistorico::ToStr(tipo)}};
}

// The trailing blank matters: callers append "AND ..." or "ORDER BY ..." directly to this text.
const QString kFiltroAlunoCurso =
    QStringLiteral("FROM TABHISTORICO WHERE CODIGOALUNO = :ALUNO AND CODIGOCURSO = :CURSO AND TIPO = :TIPO ");
}  // namespace

// Replaces whatever was installed before. Passing an empty function uninstalls it, and
// ExportarTransferencia then raises.
void TLGHistoricos::SetExportador(TExportador exportador)
{
    Exportador() = std::move(exportador);
}

// Runs a query whose first column is a key and gives that of the first row. No row and a failed
// query both give 0, so a caller cannot tell "not found" from "could not be read".
int TLGHistoricos::LerCodigo(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    try {
        auto comando = m_dados->NovoSQL(sql);
        comando->SetParametros(parametros);
        comando->Executar();
        return comando->Eof() ? 0 : comando->Valor(0).toInt();
    } catch (const DBConnectionException&) {
        // A lost connection is passed on instead of being answered as "none"; this handler stands
        // before the general one, which would otherwise swallow it.
        throw;
    } catch (const std::exception&) {
        return 0;
    }
}

// A record is identified by student, course and school, and nomeAnoLetivo is ignored for it. A
// transfer needs the school year as well, since a student may have one for each year. When several
// rows match, the lowest key wins.
int TLGHistoricos::RecuperarCodigoHistorico(int codigoEscola, qint64 codigoAluno, int codigoCurso,
                                            EnTipoHistorico::Valores tipo, const QString& nomeAnoLetivo)
{
    TParametrosBusca parametros = ParametrosAlunoCurso(codigoAluno, codigoCurso, tipo);
    parametros << qMakePair(QStringLiteral("ESCOLA"), QVariant(codigoEscola));
    if (tipo == EnTipoHistorico::TipoDocHistorico)
        return LerCodigo(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICO ") + kFiltroAlunoCurso
                             + QStringLiteral("AND CODIGOESCOLA = :ESCOLA ORDER BY CODIGOHISTORICO"),
                         parametros);
    if (tipo == EnTipoHistorico::TipoDocTransferencia) {
        // Bound in this branch alone, because the statement for records has no :ANO. COALESCE lets
        // a row without a year be compared as empty text; a plain comparison with NULL would not
        // match any value.
        parametros << qMakePair(QStringLiteral("ANO"), QVariant(nomeAnoLetivo));
        return LerCodigo(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICO ") + kFiltroAlunoCurso
                             + QStringLiteral("AND CODIGOESCOLA = :ESCOLA AND COALESCE(NOMEANOLETIVO, '') = :ANO "
                                              "ORDER BY CODIGOHISTORICO"),
                         parametros);
    }
    return 0;
}

// Ignores the school: with rows 12 and 30 for the same student, course and type, the answer is 12.
int TLGHistoricos::RecuperarCodigoHistoricoAlunoCurso(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo)
{
    return LerCodigo(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICO ") + kFiltroAlunoCurso
                         + QStringLiteral("ORDER BY CODIGOHISTORICO"),
                     ParametrosAlunoCurso(codigoAluno, codigoCurso, tipo));
}

// Finds the key, then loads the record with its entries, which also changes PeriodoAno to this
// course. A failed search gives null, while a database error during the loading reaches the
// caller.
std::unique_ptr<THistorico> TLGHistoricos::RecuperarHistoricoAlunoCurso(qint64 codigoAluno, int codigoCurso,
                                                                        EnTipoHistorico::Valores tipo)
{
    const int codigo = RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, tipo);
    return codigo > 0 ? RecuperarHistorico(codigo, true) : nullptr;
}

// Keys come in ascending order. If reading fails midway, those already collected are returned, so
// a short list does not prove that no more rows exist.
QStringList TLGHistoricos::ListarCodigosHistoricos(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo)
{
    QStringList codigos;
    try {
        auto comando = m_dados->NovoSQL(QStringLiteral("SELECT CODIGOHISTORICO ") + kFiltroAlunoCurso
                                        + QStringLiteral("ORDER BY CODIGOHISTORICO"));
        comando->SetParametros(ParametrosAlunoCurso(codigoAluno, codigoCurso, tipo));
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            codigos << comando->Valor(0).toString();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return codigos;
}

// A failed query also answers false, as the search behind it gives 0.
bool TLGHistoricos::ExisteHistorico(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo)
{
    return RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, tipo) > 0;
}

int TLGHistoricos::RecuperarCodigoSerieHistorico(int codigoHistorico, int ordem)
{
    return LerCodigo(QStringLiteral("SELECT FIRST 1 CODIGOSERIEHISTORICO FROM TABSERIEHISTORICO "
                                    "WHERE CODIGOHISTORICO = :HISTORICO AND CODIGOORDEM = :ORDEM"),
                     {{QStringLiteral("HISTORICO"), codigoHistorico}, {QStringLiteral("ORDEM"), ordem}});
}

int TLGHistoricos::RecuperarCodigoPrimeiraSerie(int codigoHistorico)
{
    return LerCodigo(QStringLiteral("SELECT FIRST 1 CODIGOSERIEHISTORICO FROM TABSERIEHISTORICO "
                                    "WHERE CODIGOHISTORICO = :HISTORICO"),
                     {{QStringLiteral("HISTORICO"), codigoHistorico}});
}

// The table can hold many rows for one period of an entry, hence DISTINCT: rows with periods 1, 1,
// 2 and NULL give "1" and "2".
QStringList TLGHistoricos::ListarOrdensPeriodos(int codigoSerieHistorico)
{
    QStringList ordens;
    try {
        auto comando = m_dados->NovoSQL(QStringLiteral(
            "SELECT DISTINCT ORDEMPERIODOLETIVO FROM TABDISCIPLINAHISTORICO WHERE CODIGOSERIEHISTORICO = :SERIE "
            "AND ORDEMPERIODOLETIVO IS NOT NULL ORDER BY ORDEMPERIODOLETIVO"));
        comando->SetParametro(QStringLiteral("SERIE"), codigoSerieHistorico);
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            ordens << comando->Valor(0).toString();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return ordens;
}

// ----- entries -----

void TLGHistoricos::RecuperarSeriesHistorico(THistorico& historico)
{
    // Emptied before the query, and errors are not caught here: after a failure the record is left
    // with an empty or partial list.
    historico.ListaSeriesHistorico()->Limpar();
    QList<int> codigos;
    {
        // The keys are collected first and the command is released at the end of this block,
        // before the entries are loaded with queries of their own. Two entries of order 5 from
        // 2019 and 2020 come with 2019 first; the key settles remaining ties.
        auto comando = m_dados->NovoSQL(QStringLiteral(
            "SELECT S.CODIGOSERIEHISTORICO FROM TABSERIEHISTORICO S "
            "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = S.CODIGOCALENDARIO "
            "WHERE S.CODIGOHISTORICO = :HISTORICO ORDER BY S.CODIGOORDEM, C.ANOLETIVO, S.CODIGOSERIEHISTORICO"));
        comando->SetParametro(QStringLiteral("HISTORICO"), historico.CodigoHistorico());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            codigos << comando->Valor(0).toInt();
    }
    for (int codigo : codigos)
        historico.ListaSeriesHistorico()->Adiciona(RecuperarSerieHistorico(codigo, true));
}

std::unique_ptr<TSerieHistorico> TLGHistoricos::RecuperarSerieHistorico(int codigo, bool comDisciplinas)
{
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    return series ? series->RecuperarSerie(codigo, comDisciplinas) : nullptr;
}

// ----- transfers -----

void TLGHistoricos::LerTurmaDeixada(TAluno& aluno)
{
    // Leaves the student untouched unless he has a key, is in no class and was transferred; a
    // student still in a class keeps that one.
    if (aluno.CodigoAluno() <= 0 || aluno.CodigoTurma() > 0 || aluno.ResultadoFinal() != EnResultado::Transferido)
        return;
    m_registradas.Criar(EnModulos::ModuloAlunos);
    TLGAlunos* alunos = TLGAlunos::Instancia();
    if (!alunos)
        return;
    // His rows, newest first: the first is the end of his last stay.
    TAluno vinculos;
    // A separate student object receives the list, so the caller's own list of classes is not
    // replaced. It must outlive the use of the row below, which it holds.
    vinculos.SetCodigoAluno(aluno.CodigoAluno());
    alunos->ListarTurmasRegularesAluno(vinculos);
    const TAlunoTurma* ultimo = vinculos.AlunosTurmas()->Primeiro();
    if (!ultimo)
        return;
    // Gives the student the class that ValidarExportacaoTransferencia later reads through
    // AlunoTurma(), so this must run before that check.
    aluno.SetCodigoTurma(ultimo->CodigoTurma());
    alunos->RecuperarAlunoTurma(aluno, ultimo->CodigoTurma());
}

// The checks build on one another: the enrolled series leads to its course, and the course to its
// calendar. The first failure ends the method, so the user sees one warning at most.
bool TLGHistoricos::ValidarExportacaoTransferencia(const TAluno& aluno, const THistorico& transferencia)
{
    // Only the first entry of the transfer is compared with the enrolment.
    const TSerieHistorico* serieTransferencia = transferencia.ListaSeriesHistorico()->Primeiro();
    if (!serieTransferencia) {
        TMensagem::Aviso(QStringLiteral(
            "Não é possível exportar a transferência selecionada, pois seus dados não foram localizados."));
        return false;
    }
    // 0 stands for a student without a class; when no series is found for the key, he is reported
    // as not enrolled.
    const int codigoSerie = aluno.AlunoTurma() ? aluno.AlunoTurma()->CodigoSerie() : 0;
    const std::unique_ptr<TSerie> serie = RecuperarSerie(codigoSerie);
    if (!serie) {
        TMensagem::Aviso(QStringLiteral(
            "Não é possível exportar a transferência selecionada, pois o aluno não está matriculado."));
        return false;
    }
    const std::unique_ptr<TCurso> cursoMatricula = RecuperarCurso(serie->CodigoCurso());
    const std::unique_ptr<TCurso> cursoTransferencia = RecuperarCurso(transferencia.CodigoCurso());
    // The null tests come first, so Codigo() is not reached on a missing course; a course that
    // cannot be read counts as a different one.
    if (!cursoMatricula || !cursoTransferencia || cursoMatricula->Codigo() != cursoTransferencia->Codigo()) {
        TMensagem::Aviso(QStringLiteral(
            "Não é possível exportar a transferência selecionada, pois o curso não é o mesmo da matrícula do aluno."));
        return false;
    }
    // Compares with the calendar the course has now: an entry of calendar 8 is refused once the
    // course has moved to calendar 9.
    if (serieTransferencia->CodigoCalendario() != cursoMatricula->CodigoCalendario()) {
        TMensagem::Aviso(QStringLiteral("Não é possível exportar a transferência selecionada, pois o ano letivo não "
                                        "é o mesmo da matrícula do aluno."));
        return false;
    }
    // The courses are already known to match, so the position within the course is enough to
    // compare: order 6 against order 7 is refused.
    if (serieTransferencia->CodigoOrdem() != serie->CodigoOrdem()) {
        TMensagem::Aviso(QStringLiteral(
            "Não é possível exportar a transferência selecionada, pois a série não é a mesma da matrícula do aluno."));
        return false;
    }
    return true;
}

QString TLGHistoricos::SolicitarArquivoTransferencia(const QString& nomeProposto)
{
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgSalvarTransferencia");
    pedido.Filtro = QStringLiteral("Arquivos de Transferências (*.transferencia)");
    // A file in the folder: the dialog opens the folder with the student's
    // name typed as the file's. A folder that does not exist would be
    // proposed as the file itself.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder already exists, so the home folder is used only if
    // there is no documents location or it cannot be created.
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        pasta = QDir::homePath();
    // Trimming follows the removal of invalid characters, so blanks that this leaves at the ends
    // go too. "Ana Silva " is proposed as "Ana Silva.transferencia".
    pedido.Pasta = QDir(pasta).filePath(ControlUtils::RemoverCaracteresInvalidosArquivo(nomeProposto).trimmed()
                                        + QStringLiteral(".transferencia"));
    pedido.Salvar = true;
    if (!Dialogos::EscolherArquivo(pedido))
        return QString();
    // The user may have typed another name in the dialog, so the extension is checked again on the
    // chosen path.
    return NomeArquivoTransferencia(pedido.Arquivo);
}

// "Ana" becomes "Ana.transferencia", while "ANA.TRANSFERENCIA" is returned unchanged.
QString TLGHistoricos::NomeArquivoTransferencia(const QString& escolhido)
{
    // A folder named "x.transferencia" does not make its file one.
    if (escolhido.isEmpty() || escolhido.endsWith(QLatin1String(".transferencia"), Qt::CaseInsensitive))
        return escolhido;
    return escolhido + QStringLiteral(".transferencia");
}

void TLGHistoricos::ExportarTransferencia(const TAluno& aluno, const QString& arquivo)
{
    // Unlike printing, which shows a message, a missing exporter raises here, and the caller has
    // to report it.
    if (!Exportador())
        throw Excecao(QStringLiteral("A exportação de alunos não está disponível."));
    // The list borrows the student's address for the duration of the call. The log line follows
    // the writing, so an export that raises is not logged as done.
    Exportador()({&aluno}, arquivo, true);
    VelkorLog::Registra(QStringLiteral("EXPORTAÇÃO DA TRANSFERÊNCIA DO ALUNO Nº %1").arg(aluno.CodigoAluno()));
}

// ----- school year and forwarded lookups -----

TPeriodoAno& TLGHistoricos::RecuperarPeriodoAnoCurso(int codigoCurso)
{
    // Fills the one shared object and returns a reference to it: a later call for another course
    // changes what earlier callers still hold. Without the calendar logic the previous values
    // stay.
    if (TLGCalendarios* calendarios = TLGCalendarios::Instancia())
        calendarios->RecuperarPeriodoAnoCurso(codigoCurso, m_periodoAno);
    return m_periodoAno;
}

std::unique_ptr<TCurso> TLGHistoricos::RecuperarCurso(int codigo)
{
    TLGCursos* cursos = TLGCursos::Instancia();
    return cursos && codigo > 0 ? cursos->RecuperarCurso(codigo) : nullptr;
}

// The key is passed on untested, including the 0 that ValidarExportacaoTransferencia sends for a
// student without a class.
std::unique_ptr<TSerie> TLGHistoricos::RecuperarSerie(int codigo)
{
    TLGSeries* series = TLGSeries::Instancia();
    return series ? series->RecuperarSerie(codigo) : nullptr;
}

// Creates the calendar logic when it is missing, whereas RecuperarCurso and RecuperarSerie rely on
// an existing instance.
std::unique_ptr<TCalendario> TLGHistoricos::RecuperarCalendario(int codigo)
{
    return m_calendarios.Criar()->RecuperarCalendarioCompleto(codigo);
}

std::unique_ptr<TEscola> TLGHistoricos::RecuperarEscola(int codigo, bool listas, bool cursos, bool turmas)
{
    TLGEscolas* escolas = TLGEscolas::Instancia();
    return escolas ? escolas->RecuperarEscola(codigo, listas, cursos, turmas) : nullptr;
}

std::unique_ptr<TAluno> TLGHistoricos::RecuperarAluno(qint64 codigo)
{
    // Tested before the creation below, so an empty key does not bring the students' logic into
    // being.
    if (codigo <= 0)
        return nullptr;
    // As the search below: without the students' logic (gone with its query
    // window) the record and transfer windows would show no student and
    // print one with no sex, colour or birth date.
    m_registradas.Criar(EnModulos::ModuloAlunos);
    TLGAlunos* alunos = TLGAlunos::Instancia();
    return alunos ? alunos->RecuperarAluno(codigo) : nullptr;
}

std::unique_ptr<TEscola> TLGHistoricos::LocalizarEscolaCurso(int codigoCurso)
{
    TLGEscolas* escolas = m_escolas.Criar();
    return escolas ? escolas->LocalizarEscolaCurso(codigoCurso) : nullptr;
}

// The second argument tells the finder whether to restrict by school: with codigoEscola 0 courses
// of any school are offered.
std::unique_ptr<TCurso> TLGHistoricos::LocalizarCurso(int codigoEscola)
{
    TLGCursos* cursos = m_cursos.Criar();
    return cursos ? cursos->LocalizarCurso(codigoEscola, codigoEscola > 0) : nullptr;
}

std::unique_ptr<TAluno> TLGHistoricos::LocalizarAluno()
{
    // The students' logic found here when this one was made may have gone
    // with its query window since: the search makes it again.
    m_registradas.Criar(EnModulos::ModuloAlunos);
    TLGAlunos* alunos = TLGAlunos::Instancia();
    return alunos ? alunos->LocalizarAluno(false) : nullptr;
}

// ----- printing -----

void TLGHistoricos::SetImpressora(TImpressora impressora)
{
    // As with the exporter, an empty function uninstalls the layouts.
    Impressora() = std::move(impressora);
}

void TLGHistoricos::ImprimirHistorico(const TImpressao& impressao)
{
    // Calling an empty std::function would throw std::bad_function_call, so the user gets a
    // message instead.
    if (!Impressora()) {
        TMensagem::Informacao(QStringLiteral("A impressão de históricos e transferências ainda não está disponível "
                                             "nesta versão do sistema."));
        return;
    }
    Impressora()(impressao);
}
