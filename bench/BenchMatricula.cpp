// Forty students enrolled into one regular class with one OK of the
// enrolment window, in a course without school records (argument 0: each
// student gets its enrolment data, class link and movement) and in one that
// keeps them (argument 1: the school-record entry of the year too): the
// statements the pass sends (and the savepoint statements apart) and its
// time. The difference of the two runs' statements per student is what the
// school-record entry costs. Each run is undone by not committing the
// window's unit of work, so every run enrols the same forty.
#include "ClsDialogos.h"
#include "ClsEsquema.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"
#include "UntLGTurmas.h"
#include "UntModulosAlunos.h"
#include "UntModulosAtas.h"
#include "UntModulosCalendarios.h"
#include "UntModulosCursos.h"
#include "UntModulosEscolas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosMatricula.h"
#include "UntModulosNotas.h"
#include "UntModulosServidores.h"
#include "UntModulosTurmas.h"
#include "UntUIMatriculaAlunos.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {
// Enrols a fixed group of students through the real enrolment window and counts the statements
// sent while its OK button is handled. Preparar builds two courses that differ in their
// GERAHISTORICOS setting, each with one class, and stores the students whose codes Candidatos
// later turns into the window's list. The benchmark argument picks the class through g_turma, and
// TTurmaEscolhida returns that class when the window asks for one, so no selection dialog is
// needed. The counters are read just before and just after the click, which leaves the statements
// that prepare the window out of the figures.
constexpr int kAlunos = 40;
int g_turma = 0;
// Indexed by the benchmark argument: 0 is the class of the course with GERAHISTORICOS 'NÃO', 1
// that of the course with 'SIM'.
int g_turmas[2] = {0, 0};
// Filled once by Preparar in the order of creation and only read afterwards, so each pass offers
// the same students.
QList<qint64> g_codigos;

// Column 0 is read without checking that there is one, so the statement passed in must end in a
// RETURNING clause. The code is read before the commit, and each insert is committed by itself,
// which keeps this data out of the unit of work each pass abandons.
int Inserir(const QString& sql)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.Executar();
    const int codigo = c.Valor(0).toInt();
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    return codigo;
}

// Answers the class searches in place of a user. It reads g_turma at the moment of the call, so
// one instance registered in Preparar serves both benchmark arguments.
class TTurmaEscolhida : public ITurmasAlunos {
public:
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int, qint64, bool, bool, const QString&) override
    {
        auto turma = std::make_unique<TTurmaRegular>();
        // Only the code is set. The other fields of the class keep the values they were
        // constructed with.
        turma->SetCodigo(g_turma);
        return turma;
    }
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int, int, EnResultado::Valores, qint64,
                                                                  const QString&) override
    {
        // A movement gets the same class as a plain search. The arguments are placeholders, since
        // the function called ignores them.
        return LocalizarTurmaRegularFiltrada(0, 0, false, false, {});
    }
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString&) override { return nullptr; }
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString&) override { return nullptr; }
};

void Preparar()
{
    // Static because the database file must stay on disk through all the benchmarks. The folder is
    // deleted at program exit.
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/matricula.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    const int escola = Inserir("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA') RETURNING CODIGOESCOLA");
    // The school year runs from 3 February to 15 December 2025, which takes in the enrolment date
    // of 10 March that the benchmark types into the window.
    const int calendario = Inserir("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO, PERIODOANO) "
                                   "VALUES ('2025', 'ANO', '2025-02-03', '2025-12-15', 'BIMESTRAL') "
                                   "RETURNING CODIGOCALENDARIO");
    // The two courses get the same structure, with one series, one period, eight disciplines and
    // one class, so that GERAHISTORICOS is the setting that separates the two runs. The loop
    // number also serves as the index into g_turmas.
    for (int historicos = 0; historicos < 2; ++historicos) {
        const int curso = Inserir(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO, GERAHISTORICOS) VALUES "
                                                 "('CURSO %1', %2, '%3') RETURNING CODIGOCURSO")
                                      .arg(historicos)
                                      .arg(calendario)
                                      .arg(historicos ? QStringLiteral("SIM") : QStringLiteral("NÃO")));
        const int serie = Inserir(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, "
                                                 "CODIGOSERIEETAPA) VALUES (%1, 1, '1º ANO', 14) RETURNING CODIGOSERIE")
                                      .arg(curso));
        Inserir(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) VALUES (%1, 1, "
                               "'1º BIMESTRE', 'NORMAL') RETURNING CODIGOPERIODOLETIVO")
                    .arg(serie));
        for (int d = 1; d <= 8; ++d)
            Inserir(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (%1, "
                                   "'DISCIPLINA %2', 'PRINCIPAL', %2) RETURNING CODIGODISCIPLINA")
                        .arg(serie)
                        .arg(d));
        g_turmas[historicos] = Inserir(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES "
                                                      "(%1, %2, 'A') RETURNING CODIGOTURMA")
                                           .arg(escola)
                                           .arg(serie));
    }
    RegistrarModulosCalendarios();
    RegistrarModulosCursos();
    RegistrarModulosEscolas();
    RegistrarModulosServidores();
    RegistrarModulosTurmas();
    RegistrarModulosAlunos();
    RegistrarModulosHistoricos();
    RegistrarModulosAtas();
    RegistrarModulosNotas();
    RegistrarModulosMatricula();
    TLGAlunos* logica = TLGAlunos::Criar();
    // Set before any window is opened, because the click on BtnLocalizarTurma depends on it to get
    // a class.
    TLGAlunos::SetTurmas(std::make_shared<TTurmaEscolhida>());
    for (int n = 1; n <= kAlunos; ++n) {
        TAluno aluno;
        aluno.SetNome(QStringLiteral("ALUNO %1").arg(n));
        // The remainders keep the month within 1 to 12 and the day within 1 to 28, so the date
        // exists in any month. Student 12 gets month 1 and day 13, student 28 gets month 5 and day
        // 1.
        aluno.SetDataNascimento(TData(2015, 1 + n % 12, 1 + n % 28));
        // A student that cannot be saved ends the program at once, since the benchmark checks for
        // exactly forty. The code is read from the same object after saving, as nothing here sets
        // it beforehand.
        if (!logica->PersistirAluno(EnAcao::Inclusao, aluno))
            qFatal("%s", qPrintable(logica->UltimoErro()));
        g_codigos.append(aluno.CodigoAluno());
    }
    Dialogos::SetModoTeste(true);
}

// Builds a new list for each pass, because the window takes ownership of the one it receives. It
// uses the stored codes and does no database reading. The birth date is passed as text in
// day/month/year form.
std::unique_ptr<TListaAlunosMatricula> Candidatos()
{
    auto lista = std::make_unique<TListaAlunosMatricula>();
    for (qint64 codigo : g_codigos) {
        auto candidato = std::make_unique<TAlunoMatricula>();
        candidato->SetCodigoAluno(codigo);
        candidato->SetNome(QStringLiteral("ALUNO %1").arg(codigo));
        candidato->SetDataNascimento(QStringLiteral("01/01/2015"));
        lista->Adiciona(std::move(candidato));
    }
    return lista;
}

void BM_MatricularQuarentaAlunos(benchmark::State& estado)
{
    TLGAlunos& logica = *TLGAlunos::Instancia();
    // Must be set before the window looks for its class. Any argument other than 0 selects the
    // course that keeps school records.
    g_turma = g_turmas[estado.range(0) ? 1 : 0];
    qint64 comandos = 0;
    qint64 savepoints = 0;
    int passes = 0;
    for (auto _ : estado) {
        // Opening the unit of work, building the window and filling it in are kept out of the
        // time.
        estado.PauseTiming();
        // The window's unit of work, never committed: the next run starts over.
        TTransacaoLogica unidade(QStringLiteral("MatricularAlunos"));
        TUIMatriculaAlunos janela(logica, 1, Candidatos());
        janela.show();
        janela.findChild<QLineEdit*>("MskData")->setText("10/03/2025");
        janela.findChild<QToolButton*>("BtnLocalizarTurma")->click();
        janela.findChild<QAction*>("PmiTodos")->trigger();
        // Queued before the click, since nobody is there to answer a message box that opens while
        // OK is being handled.
        Dialogos::EnfileirarResposta(QMessageBox::No);
        // Both counters belong to the connection and keep growing over the whole program, so each
        // pass takes the difference between two readings.
        const qint64 antes = TDatabaseAccess::Instancia()->Database()->QuantidadeExecucoes();
        const qint64 savepointsAntes = TDatabaseAccess::Instancia()->Database()->QuantidadeSavepoints();
        estado.ResumeTiming();
        janela.findChild<QPushButton*>("BtnOk")->click();
        estado.PauseTiming();
        // The number enrolled is checked as well as the dialog result, because the figures per
        // student divide by forty and a partial enrolment would make them too low.
        if (janela.result() != QDialog::Accepted || janela.CodigosMatriculados().size() != kAlunos)
            estado.SkipWithError("the enrolment failed");
        comandos += TDatabaseAccess::Instancia()->Database()->QuantidadeExecucoes() - antes;
        savepoints += TDatabaseAccess::Instancia()->Database()->QuantidadeSavepoints() - savepointsAntes;
        ++passes;
        // The library expects the timer to be running when an iteration ends, so the pause made
        // for the checks is closed here.
        estado.ResumeTiming();
    }
    // The totals cover all passes, so they are divided by the passes and then by the students:
    // 2,000 statements over 5 passes would be 400 per OK and 10 per student.
    estado.counters["comandos_por_ok"] = double(comandos) / passes;
    estado.counters["comandos_por_aluno"] = double(comandos) / passes / kAlunos;
    // The savepoints of the nested units of work, statements too.
    estado.counters["savepoints_por_aluno"] = double(savepoints) / passes / kAlunos;
}
// Each argument becomes a run of its own with five passes, and reaches the function as
// estado.range(0).
BENCHMARK(BM_MatricularQuarentaAlunos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication has to exist before any widget. It also takes Qt's own options out of argv
    // before the benchmark library reads the rest.
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Both logic objects are released before the database access is destroyed.
    TLGAlunos::Liberar();
    TLGTurmas::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
