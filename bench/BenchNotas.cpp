// Recalculating the results of a whole school from the database and saving
// them: schools of 250, 500, 1,000 and 2,000 students (the first classes of
// 60 of one series, 12 disciplines and 4 periods, 48 grades a student), each
// student through TLGNotasAlunos::
// CalcularResultadosAluno (the two grids read from the database, the engine,
// 12 averages and the final values saved), all in one unit of work committed
// at the end, as the batch windows do. Reports the total time per run and the
// statements the grade logic sent, beside isql-fb reading the same grades.
// VELKOR_BENCH_SERVIDOR=1 runs it through a Firebird server on this machine.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsTransacaoLogica.h"
#include "MedidaIsql.h"
#include "ServidorFirebird.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeries.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The largest school measured; smaller ones are its first classes.
constexpr int kAlunos = 2000;
constexpr int kTurmas = 60;
constexpr int kDisciplinas = 12;
int g_serie = 0;
QString g_copiaIsql;
bool g_noServidor = false;
std::vector<std::pair<int, std::vector<qint64>>> g_turmas;

QVariant Executar(const QString& sql)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.Executar();
    const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
    comando.Fechar();
    banco->Confirmar();
    return valor;
}

bool Existe(const QString& tabela)
{
    return Executar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(tabela))
               .toInt() > 0;
}

void Preparar()
{
    static QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/notas.fdb";
    Esquema::CriarBanco(arquivo, CaminhoEsquema());
    ServidorFirebird::SemEscritaForcada(arquivo);
    static TServidorFirebird servidor;
    // Asked for, a server of its own, or none at all: never the embedded
    // engine in its place.
    const bool noServidor = qgetenv("VELKOR_BENCH_SERVIDOR") == "1";
    g_noServidor = noServidor;
    if (noServidor && !servidor.Iniciar(arquivo)) {
        std::fprintf(stderr, "Servidor Firebird não iniciado: %s\n", qPrintable(servidor.Erro()));
        std::exit(1);
    }
    std::printf("através do %s\n", noServidor ? "servidor Firebird" : "motor embutido");
    if (noServidor)
        TDatabaseAccess::Create()->Conectar(servidor.Remoto(arquivo), "SYSDBA", "WIN1252",
                                            ServidorFirebird::SenhaSysdba());
    else
        TDatabaseAccess::Create()->Conectar(arquivo, "SYSDBA", "WIN1252", "");
    g_copiaIsql = noServidor ? servidor.Remoto(arquivo) : pasta.path() + "/notas_isql.fdb";
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    // The classes' discipline and lessons tables, where this build has not
    // got them yet.
    if (!Existe(QStringLiteral("TABTURMA_DISCIPLINA_PROFESSOR")))
        banco->ExecutarImediato("CREATE TABLE TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA INTEGER NOT NULL, "
                                "CODIGODISCIPLINA INTEGER NOT NULL, PRIMARY KEY (CODIGOTURMA, CODIGODISCIPLINA))",
                                true);
    if (!Existe(QStringLiteral("TABAULADADA")))
        banco->ExecutarImediato("CREATE TABLE TABAULADADA (CODIGOTURMA INTEGER NOT NULL, CODIGOPERIODOLETIVO INTEGER "
                                "NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, AULASDADAS INTEGER, PRIMARY KEY "
                                "(CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA))",
                                true);
    const int calendario = Executar("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, "
                                    "PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES ('2026', 'CALENDÁRIO', 200, 10, "
                                    "60, 75, 1) RETURNING CODIGOCALENDARIO")
                               .toInt();
    const int curso =
        Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES ('FUNDAMENTAL', %1) RETURNING "
                                "CODIGOCURSO")
                     .arg(calendario))
            .toInt();
    g_serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, "
                                      "AVALIACAO, FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (%1, 1, '5º ANO', 'II', 4, "
                                      "'MÉDIA', '(B1+B2+B3+B4)/4#', 'MAIOR_ENTRE_MEDIA_RECUPERACOES') RETURNING "
                                      "CODIGOSERIE")
                          .arg(curso))
                  .toInt();
    for (int p = 1; p <= 4; ++p)
        Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
                                "PESO, MEDIA) VALUES (%1, %2, '%2º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)")
                     .arg(g_serie)
                     .arg(p));
    for (int d = 1; d <= kDisciplinas; ++d)
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (%1, 'DISCIPLINA %2', %2)")
                     .arg(g_serie)
                     .arg(d));
    for (int t = 0; t < kTurmas; ++t) {
        const int turma = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOSERIE, NOME) VALUES (%1, 'TURMA %2') "
                                                  "RETURNING CODIGOTURMA")
                                       .arg(g_serie)
                                       .arg(t + 1))
                              .toInt();
        g_turmas.push_back({turma, {}});
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) SELECT %1, "
                                "CODIGODISCIPLINA FROM TABDISCIPLINA")
                     .arg(turma));
        Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                "AULASDADAS) SELECT %1, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, 40 FROM "
                                "TABPERIODOSLETIVOS P CROSS JOIN TABDISCIPLINA D")
                     .arg(turma));
    }
    for (int a = 0; a < kAlunos; ++a) {
        auto& turma = g_turmas[a % kTurmas];
        turma.second.push_back(Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, "
                                                       "SITUACAO, ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA) "
                                                       "VALUES ('ALUNO %1', %2, 'CURSANDO', 'EM ABERTO', 'NÃO', "
                                                       "'NÃO') RETURNING CODIGOALUNO")
                                                    .arg(a + 1)
                                                    .arg(turma.first))
                                           .toLongLong());
    }
    // Grades from 0,0 to 10,0 in the stored form, spread by the codes.
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) SELECT "
             "A.CODIGOALUNO, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, CAST(CAST(MOD(A.CODIGOALUNO * 7 + "
             "D.CODIGODISCIPLINA * 13 + P.CODIGOORDEM * 29, 101) / 10.0 AS NUMERIC(9, 3)) AS VARCHAR(20)), "
             "MOD(A.CODIGOALUNO + D.CODIGODISCIPLINA, 4) FROM TABALUNO A CROSS JOIN TABPERIODOSLETIVOS P CROSS JOIN "
             "TABDISCIPLINA D");
    // isql-fb reads its own copy when the embedded engine holds the file.
    if (!g_noServidor)
        QFile::copy(arquivo, g_copiaIsql);
}

// A school of `range(0)` students: the first classes, whole, up to that
// many. The time per student at 250, 500, 1,000 and 2,000 shows the growth:
// linear when it stays the same.
void BM_RecalcularResultadosEscola(benchmark::State& estado)
{
    const int quantidade = int(estado.range(0));
    TLGNotasAlunos logica;
    TUsoLogica<TLGSeries> series;
    const auto serie = series->RecuperarSerie(g_serie);
    const qint64 antes = logica.QuantidadeComandos();
    int calculados = 0;
    for (auto _ : estado) {
        TTransacaoLogica unidade(QStringLiteral("RecalcularResultadosEscola"));
        int restantes = quantidade;
        for (const auto& [turma, alunos] : g_turmas) {
            if (restantes <= 0)
                break;
            TLGNotasAlunos::TTurmaFixa fixa(logica, turma);
            for (qint64 codigo : alunos) {
                if (restantes-- <= 0)
                    break;
                TAluno aluno;
                aluno.SetCodigoAluno(codigo);
                aluno.SetNome(QStringLiteral("ALUNO"));
                aluno.SetResultadoFinal(EnResultado::Cursando);
                aluno.SetSituacao(EnSituacaoAluno::AlunoEmAberto);
                if (!logica.CalcularResultadosAluno(aluno, turma, QStringLiteral("calcular os resultados"),
                                                    QStringLiteral("a média do aluno"), logica.PeriodoAno(), *serie))
                    estado.SkipWithError("o cálculo de um aluno falhou");
                ++calculados;
            }
        }
        unidade.Confirmar();
    }
    const double comandos = double(logica.QuantidadeComandos() - antes);
    estado.counters["alunos"] = quantidade;
    estado.counters["comandos_por_execucao"] = comandos / double(estado.iterations());
    estado.counters["comandos_por_aluno"] = comandos / calculados;
    estado.counters["s_por_aluno"] =
        benchmark::Counter(double(calculados), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Only the reading part: the two typed grids of every student, as the
// calculation reads them.
void BM_GradesDaEscola(benchmark::State& estado)
{
    TLGNotasAlunos logica;
    TUsoLogica<TLGSeries> series;
    for (auto _ : estado) {
        for (const auto& [turma, alunos] : g_turmas) {
            TLGNotasAlunos::TTurmaFixa fixa(logica, turma);
            for (qint64 codigo : alunos) {
                if (estado.range(0) & 1)
                    benchmark::DoNotOptimize(logica.LerGradeDisciplinas(codigo, turma));
                if (estado.range(0) & 2)
                    benchmark::DoNotOptimize(logica.LerGradeNotasPeriodos(codigo, turma, g_serie));
            }
        }
    }
}
// The same grades (the school's 48,000) read by isql-fb, with the names of
// the students and disciplines, the yardstick of the run above.
void BM_NotasDaEscolaIsql(benchmark::State& estado)
{
    // Through the server isql-fb logs in as the environment says.
    if (g_noServidor) {
        qputenv("ISC_USER", "SYSDBA");
        qputenv("ISC_PASSWORD", ServidorFirebird::SenhaSysdba().toUtf8());
    }
    MedidaIsql::Medir(estado, g_copiaIsql,
                      "SELECT N.CODIGOALUNO, A.NOME, N.CODIGODISCIPLINA, D.NOME, N.CODIGOPERIODOLETIVO, N.NOTA, N.FALTA "
                      "FROM TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO JOIN TABDISCIPLINA D ON "
                      "D.CODIGODISCIPLINA = N.CODIGODISCIPLINA;\n",
                      1);
}
}  // namespace

BENCHMARK(BM_NotasDaEscolaIsql)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecalcularResultadosEscola)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(kAlunos);
BENCHMARK(BM_GradesDaEscola)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(2)->Arg(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TDatabaseAccess::Destruir();
    return 0;
}
