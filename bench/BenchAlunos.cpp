// Reading and saving whole students (TLGAlunos::RecuperarAluno and
// PersistirAluno) with a regular class link, a complementary link and ticks in
// the four item lists: the statements each sends per student and its time,
// next to isql-fb fetching the same rows (the student, its links and its item
// rows) with one query per student.
#include "ClsBancoDados.h"
#include "ClsEsquema.h"
#include "MedidaIsql.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Fills a temporary Firebird database with kAlunos students through the logic layer itself, then
// times reading them back, saving further ones, and isql-fb running an equivalent join. Preparar
// must run before the benchmarks: it sets the paths, the class codes and the list of student codes
// they share. The two program benchmarks work on the live connection, while the isql-fb one reads
// a copy made before any of them ran, so students saved during the measurements never reach it.
constexpr int kAlunos = 1000;
QString g_banco;
QString g_copiaIsql;
QList<qint64> g_codigos;
int g_turma = 0;
int g_turmaComp = 0;

// The statement must end in RETURNING with the generated key as its first column, since that is
// what Valor(0) reads. Each call commits on its own, so the row stands before the next insert
// refers to it.
int Inserir(const QString& sql)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.Executar();
    const int codigo = c.Valor(0).toInt();
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    return codigo;
}

// A new student of the class, with three transports, a need, an AEE kind
// and a resource ticked.
std::unique_ptr<TAluno> NovoAluno(TLGAlunos& logica, int n)
{
    // Code 0 asks for a blank student, whose item lists are then looked up by code. The codes
    // ticked below therefore have to exist in those lists.
    auto aluno = logica.RecuperarAluno(0);
    aluno->SetNome(QStringLiteral("ALUNO %1").arg(n));
    // The day stops at 28, so the date is valid in every month. For example, n = 13 gives month 2
    // and day 14, and n = 999 gives 20 April 2015.
    aluno->SetDataNascimento(TData(2015, 1 + n % 12, 1 + n % 28));
    aluno->SetCodigoTurma(g_turma);
    // The class goes both on the student and on its class link, and the two must name the same
    // class.
    aluno->AlunoTurma()->SetCodigoTurma(g_turma);
    aluno->AlunoTurma()->SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    aluno->AlunoTurma()->SetDataMovimento(TData(2026, 2, 2));
    for (int codigo : {1, 3, 5})
        aluno->Transportes()->ItemPorCodigo(codigo)->SetAcao({EnAcao::Inclusao});
    aluno->Necessidades()->ItemPorCodigo(2)->SetAcao({EnAcao::Inclusao});
    aluno->TiposAEE()->ItemPorCodigo(4)->SetAcao({EnAcao::Inclusao});
    aluno->Recursos()->ItemPorCodigo(6)->SetAcao({EnAcao::Inclusao});
    return aluno;
}

void Preparar()
{
    // Static, so the folder outlives this function: a plain local would delete the database on
    // return, before the benchmarks open it.
    static QTemporaryDir pasta;
    g_banco = pasta.path() + "/alunos.fdb";
    Esquema::CriarBanco(g_banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(g_banco, "SYSDBA", "WIN1252", "");
    const int escola = Inserir("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA') RETURNING CODIGOESCOLA");
    const int curso = Inserir("INSERT INTO TABCURSO (NOME) VALUES ('CURSO') RETURNING CODIGOCURSO");
    const int serie = Inserir(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (%1, 1, "
                                             "'1') RETURNING CODIGOSERIE")
                                  .arg(curso));
    g_turma = Inserir(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (%1, %2, 'A') "
                                     "RETURNING CODIGOTURMA")
                          .arg(escola)
                          .arg(serie));
    g_turmaComp = Inserir(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME) VALUES (%1, 'C') "
                                         "RETURNING CODIGOTURMA")
                              .arg(escola));
    TLGAlunos* logica = TLGAlunos::Criar();
    for (int n = 0; n < kAlunos; ++n) {
        auto aluno = NovoAluno(*logica, n);
        if (!logica->PersistirAluno(EnAcao::Inclusao, *aluno))
            qFatal("%s", qPrintable(logica->UltimoErro()));
        TAlunoTurmaComp comp;
        // The code is read back from the student, so this link can only be filled in after
        // PersistirAluno has succeeded.
        comp.SetCodigoAluno(aluno->CodigoAluno());
        comp.SetCodigoTurma(g_turmaComp);
        comp.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        logica->PersistirAlunoTurmaComp(comp);
        g_codigos.append(aluno->CodigoAluno());
    }
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    // isql-fb opens its own copy: the embedded engine keeps our file to itself.
    TLGAlunos::Liberar();
    // The connection is closed before the copy so that the file is complete and free, and opened
    // again afterwards for the benchmarks.
    TDatabaseAccess::Destruir();
    g_copiaIsql = pasta.path() + "/alunos_isql.fdb";
    QFile::copy(g_banco, g_copiaIsql);
    TDatabaseAccess::Create()->Conectar(g_banco, "SYSDBA", "WIN1252", "");
}

void BM_RecuperarAluno(benchmark::State& estado)
{
    TLGAlunos* logica = TLGAlunos::Criar();
    // The counter is cumulative, so only its growth since this point is divided by the reads.
    const int antes = logica->QuantidadeComandos();
    int lidos = 0;
    int marcados = 0;
    for (auto _ : estado) {
        // With Iterations(kAlunos) each student is read once; the modulo keeps the index in range
        // should the iterations be raised.
        const auto aluno = logica->RecuperarAluno(g_codigos[lidos % kAlunos]);
        // A check that the lists really came back, kept for the last student only. A student from
        // Preparar should give 3 transports + 1 resource + 1 complementary link = 5; the need, the
        // AEE kind and the regular link are not counted.
        marcados = aluno->Transportes()->QuantidadeMarcados() + aluno->Recursos()->QuantidadeMarcados() +
                   aluno->AlunosTurmasComp()->Quantidade();
        ++lidos;
    }
    estado.counters["comandos_por_aluno"] = double(logica->QuantidadeComandos() - antes) / lidos;
    estado.counters["itens_e_vinculos"] = marcados;
    TLGAlunos::Liberar();
}

void BM_PersistirAluno(benchmark::State& estado)
{
    TLGAlunos* logica = TLGAlunos::Criar();
    int salvos = 0;
    int comandos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        // Building the student calls RecuperarAluno too, so it stays outside the timed part, and
        // the statement count is taken after it. Numbering from kAlunos upwards continues the
        // names that Preparar used.
        auto aluno = NovoAluno(*logica, kAlunos + salvos);
        const int antes = logica->QuantidadeComandos();
        estado.ResumeTiming();
        if (!logica->PersistirAluno(EnAcao::Inclusao, *aluno))
            estado.SkipWithError(qPrintable(logica->UltimoErro()));
        comandos += logica->QuantidadeComandos() - antes;
        ++salvos;
    }
    estado.counters["comandos_por_aluno"] = double(comandos) / salvos;
    TLGAlunos::Liberar();
}

// The same rows with one query: the student and every link and item row of it.
QByteArray ConsultaJuncao(qint64 codigo)
{
    // The LEFT JOIN keeps a student without any link or item. One saved as NovoAluno builds it,
    // plus its complementary link, gives 1 + 1 + 3 + 1 + 1 + 1 = 8 rows, each repeating the
    // student's columns.
    const QByteArray c = QByteArray::number(codigo);
    return "SELECT A.*, L.TIPO, L.ITEM FROM TABALUNO A LEFT JOIN ("
           "SELECT CODIGOALUNO, 1 AS TIPO, CODIGOTURMA AS ITEM FROM TABALUNOSTURMAS UNION ALL "
           "SELECT CODIGOALUNO, 2, CODIGOTURMA FROM TABALUNOSTURMASCOMP UNION ALL "
           "SELECT CODIGOALUNO, 3, CODIGOTURMA FROM TABALUNOSTURMASAEE UNION ALL "
           "SELECT CODIGOALUNO, 4, CODIGOTIPOTRANSPORTE FROM TABALUNOSTRANSPORTES UNION ALL "
           "SELECT CODIGOALUNO, 5, CODIGOTIPONECESSIDADE FROM TABALUNONECESSIDADE UNION ALL "
           "SELECT CODIGOALUNO, 6, CODIGOTIPOAEE FROM TABALUNOSTIPOSAEE UNION ALL "
           "SELECT CODIGOALUNO, 7, CODIGORECURSO FROM TABALUNOSRECURSOS) L ON L.CODIGOALUNO = A.CODIGOALUNO "
           "WHERE A.CODIGOALUNO = " + c + ";\n";
}

// Per student: (one process reading every student - one that only starts
// and attaches) / the number of students.
void BM_IsqlJuncao(benchmark::State& estado)
{
    QByteArray consultas;
    for (qint64 codigo : g_codigos)
        consultas += ConsultaJuncao(codigo);
    // The divisor kAlunos must equal the number of queries in the script, which holds because
    // Preparar appends one code per student.
    MedidaIsql::Medir(estado, g_copiaIsql, consultas, kAlunos);
    estado.counters["comandos_por_aluno"] = 1;
}
}  // namespace

BENCHMARK(BM_RecuperarAluno)->Unit(benchmark::kMillisecond)->Iterations(kAlunos);
BENCHMARK(BM_PersistirAluno)->Unit(benchmark::kMillisecond)->Iterations(kAlunos);
// One iteration already covers all the students, so three are enough. The time is the one computed
// from the processes, not the loop's own, hence UseManualTime.
BENCHMARK(BM_IsqlJuncao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    // Set before QApplication is built, which is when Qt picks its platform plugin; this lets the
    // benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TLGAlunos::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
