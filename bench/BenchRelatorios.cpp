// The attendance and below-average reports of a school of 1,000 students
// (25 classes of 40, 10 disciplines, 4 NORMAL periods, every grade with
// its absences, one student in four below the average in one discipline):
// the statements each run sends and its time. The attendance report runs
// for every class of the school; the below-average one once for the course.
#include "ClsAbrirDocumento.h"
#include "ClsBancoDados.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGImpressaoRelatorios.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// These sizes multiply: 25 classes of 40 give 1,000 students, and 10 disciplines over 4 periods
// give each of them 40 grade rows, so TABNOTA ends up with 40,000. Raising any one of them
// lengthens the setup as well as the reports.
constexpr int kTurmas = 25;
constexpr int kAlunosTurma = 40;
constexpr int kDisciplinas = 10;
constexpr int kPeriodos = 4;

TBancoDados* Banco()
{
    return TDatabaseAccess::Instancia()->Database();
}

// Fills a new database through plain INSERTs, with every value computed from the loop counters, so
// each run measures the same data. Rows go in parent first (calendar, course, grade level, school,
// then periods, disciplines, classes and students), because the later ones carry the codes of the
// earlier ones.
void Preparar()
{
    // Static so that the folder outlives this function: QTemporaryDir deletes its directory when
    // destroyed, and a plain local would try to remove the database file on return, before any
    // report had run.
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/relatorios.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    // Banco() goes through Instancia(), so it is called only after Create() and Conectar() above.
    TBancoDados* bd = Banco();
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, PERIODOANO, TITULO, PERCENTUALFREQUENCIA, "
             "CASASDECIMAISNOTA) VALUES (1, '2026', 'INTEGRAL', 'CALENDARIO 2026', 75, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO) VALUES (1, 1, 1, '5 ANO', 'I')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
         })
        bd->ExecutarImediato(QString::fromLatin1(sql));
    // The number serves as code, order and name at once, so period 1 is '1 BIMESTRE', the name
    // kEscopo repeats. The average to reach is 6 in every period.
    for (int p = 1; p <= kPeriodos; ++p)
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, "
                                            "CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, MEDIA) VALUES (%1, 1, %1, "
                                            "'%1 BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)")
                                 .arg(p));
    for (int d = 1; d <= kDisciplinas; ++d)
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) "
                                            "VALUES (%1, 1, 'DISCIPLINA %1', %1)")
                                 .arg(d));
    const QStringList bairros{QStringLiteral("CENTRO"), QStringLiteral("VILA NOVA"), QStringLiteral("JARDIM"),
                              QString()};
    int aluno = 0;
    for (int t = 1; t <= kTurmas; ++t) {
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES "
                                            "(%1, 1, 1, 'TURMA %1')")
                                 .arg(t));
        // Every class gets all 10 disciplines and 40 lessons given in each discipline and period,
        // which is 1,600 lessons per class over the year.
        for (int d = 1; d <= kDisciplinas; ++d) {
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, "
                                                "CODIGODISCIPLINA) VALUES (%1, %2)")
                                     .arg(t)
                                     .arg(d));
            for (int p = 1; p <= kPeriodos; ++p)
                bd->ExecutarImediato(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, "
                                                    "CODIGODISCIPLINA, AULASDADAS) VALUES (%1, %2, %3, 40)")
                                         .arg(t)
                                         .arg(p)
                                         .arg(d));
        }
        for (int a = 1; a <= kAlunosTurma; ++a) {
            ++aluno;
            // The remainder picks the district: student 4 gets CENTRO, 5 VILA NOVA, 6 JARDIM, and
            // 7 the empty entry, which is written below as an unquoted NULL. A quarter of the
            // students therefore have no district.
            const QString bairro = bairros[aluno % bairros.size()];
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, TOTALFALTA, "
                                                "BAIRRO, RESULTADOFINAL) VALUES (%1, 'ALUNO %1', %2, %3, %4, "
                                                "'CURSANDO')")
                                     .arg(aluno)
                                     .arg(t)
                                     .arg(aluno % 60)
                                     .arg(bairro.isEmpty() ? QStringLiteral("NULL") : "'" + bairro + "'"));
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, "
                                                "MOVIMENTO) VALUES (%1, %2, %3, 'MATRICULADO')")
                                     .arg(aluno)
                                     .arg(t)
                                     .arg(a));
            for (int d = 1; d <= kDisciplinas; ++d)
                for (int p = 1; p <= kPeriodos; ++p) {
                    // Only every fourth student falls below the average, and only in discipline 1
                    // of period 1: student 8 gets 4.500 there and 7.500 in the other 39 rows. That
                    // makes 250 students below the average of 6, ten in each class.
                    const bool abaixo = aluno % 4 == 0 && d == 1 && p == 1;
                    bd->ExecutarImediato(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, "
                                                        "CODIGODISCIPLINA, NOTA, FALTA) VALUES (%1, %2, %3, '%4', %5)")
                                             .arg(aluno)
                                             .arg(p)
                                             .arg(d)
                                             .arg(abaixo ? QStringLiteral("4.500") : QStringLiteral("7.500"))
                                             .arg((aluno + d + p) % 4));
                }
        }
    }
    // Called once, after the last insert and before any report reads the data.
    bd->Confirmar();
}

// The texts repeat the names and the 75 percent inserted by Preparar(), so a change there has to
// be made here too.
const QStringList kEscopo{QStringLiteral("Escola=ESCOLA A"), QStringLiteral("Curso=FUNDAMENTAL"),
                          QStringLiteral("Serie=5 ANO"), QStringLiteral("Frequencia=75"),
                          QStringLiteral("Periodo=1 BIMESTRE")};

void BM_FrequenciaAlunosEscola(benchmark::State& estado)
{
    // The starting count is subtracted at the end, so the inserts of Preparar() and the statements
    // of earlier benchmarks stay out of the figure.
    const qint64 antes = Banco()->QuantidadeExecucoes();
    int execucoes = 0;
    for (auto _ : estado) {
        // One iteration is the whole school, 25 reports, so both the time and the counter are per
        // school and not per class.
        for (int t = 1; t <= kTurmas; ++t)
            TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(1, t, 1, kEscopo + QStringList{QStringLiteral("Turma=T")});
        ++execucoes;
    }
    // Dividing by the iterations run keeps the figure comparable if the fixed count of 3 changes.
    // The cast to double keeps fractions.
    estado.counters["comandos_por_escola"] = double(Banco()->QuantidadeExecucoes() - antes) / execucoes;
}

void BM_FrequenciaLocalidadesEscola(benchmark::State& estado)
{
    const qint64 antes = Banco()->QuantidadeExecucoes();
    int execucoes = 0;
    for (auto _ : estado) {
        for (int t = 1; t <= kTurmas; ++t)
            TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(1, t, kEscopo);
        ++execucoes;
    }
    estado.counters["comandos_por_escola"] = double(Banco()->QuantidadeExecucoes() - antes) / execucoes;
}

void BM_AlunosAbaixoMediaCurso(benchmark::State& estado)
{
    // The course and year are passed as text and match the 'FUNDAMENTAL' and '2026' rows of
    // Preparar().
    const QStringList parametros{QStringLiteral("FiltroTodasTurmas=true"), QStringLiteral("CursoPorTodasTurmas=FUNDAMENTAL"),
                                 QStringLiteral("AnoLetivo=2026")};
    const qint64 antes = Banco()->QuantidadeExecucoes();
    int execucoes = 0;
    for (auto _ : estado) {
        TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(1, parametros);
        ++execucoes;
    }
    estado.counters["comandos_por_relatorio"] = double(Banco()->QuantidadeExecucoes() - antes) / execucoes;
}
}  // namespace

// A fixed count stops the library from choosing its own number of iterations; here 3 means 75
// reports.
BENCHMARK(BM_FrequenciaAlunosEscola)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FrequenciaLocalidadesEscola)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlunosAbaixoMediaCurso)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is being constructed, so this has to come
    // first. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pages are written; no browser is started.
    AbridorDocumentos::Definir([](const QUrl&) { return true; });
    // Runs before the benchmarks and outside their timed loops, so building the school is not part
    // of any reported time.
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Done while the application object and the temporary folder still exist; the static folder is
    // removed only after main returns.
    TDatabaseAccess::Destruir();
    return 0;
}
