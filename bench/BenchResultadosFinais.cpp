// The final results of the students of a class of 40, and of 1,000 students
// selected in the student grid (25 classes of 40), PROMOVIDO for every one
// through the batch of the selected-students window: each student loaded
// afresh, its link row, averages recalculated from 12 disciplines by 4
// periods of grades, movement record and the log lines of its group. Each run
// is undone at its end so the next starts from the same rows. Reports the
// time and the statements sent per student.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"
#include "UntLGResultadosFinais.h"
#include "UntModulosAtas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosResultadosFinais.h"
#include "UntModulosTurmas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The product, 1,000, is both the number of students seeded and the larger benchmark argument. An
// argument above it would index past the end of g_alunos.
constexpr int kTurmas = 25;
constexpr int kPorTurma = 40;
// Filled in class order, so index i belongs to class i / 40 + 1: entry 39 is the last student of
// class 1, entry 40 the first of class 2.
QList<qint64> g_alunos; // by class, 40 each

// Runs one statement and commits it, so the seeded rows stay outside the unit each benchmark run
// cancels. Returns the first column of the first row, or a null QVariant when there is none.
QVariant Executar(const QString& sql)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.Executar();
    // The column count is tested first, so a plain INSERT never reaches Eof or Valor; an INSERT
    // with RETURNING yields its key here. The value is taken before the command is closed.
    const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
    comando.Fechar();
    banco->Confirmar();
    return valor;
}

// Must run only once: the fixed codes would be inserted again and g_alunos would grow twice.
// Parent rows go in before the rows that refer to them.
void Preparar()
{
    // Static because QTemporaryDir deletes its folder when destroyed, and the database file must
    // outlive this function, through the benchmarks.
    static QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/resultados.fdb";
    Esquema::CriarBanco(arquivo, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(arquivo, "SYSDBA", "WIN1252", "");
    Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, "
             "PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO', 200, 10, 60, 75, 1)");
    Executar("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'FUNDAMENTAL', 1)");
    // Nothing here fills TABRESULTADO; its rows must already come from the schema script.
    Executar("INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) SELECT 1, "
             "CODIGORESULTADO, RESULTADO FROM TABRESULTADO");
    Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, AVALIACAO, "
             "FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (1, 1, 5, '5º ANO', 'II', 4, 'MÉDIA', '(B1+B2+B3+B4)/4#', "
             "'MAIOR_ENTRE_MEDIA_RECUPERACOES')");
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA')");
    // QString::arg replaces every %1, so p = 2 gives both order 2 and the name '2º BIMESTRE'.
    for (int p = 1; p <= 4; ++p)
        Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
                                "PESO, MEDIA) VALUES (1, %1, '%1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)")
                     .arg(p));
    for (int d = 1; d <= 12; ++d)
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (1, 'DISCIPLINA %1', %1)")
                     .arg(d));
    for (int t = 1; t <= kTurmas; ++t) {
        Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (%1, 1, 1, "
                                "'TURMA %1')")
                     .arg(t));
        // With no WHERE clause this links the class to all 12 disciplines, which must therefore
        // exist by now.
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) SELECT %1, "
                                "CODIGODISCIPLINA FROM TABDISCIPLINA")
                     .arg(t));
        for (int a = 0; a < kPorTurma; ++a) {
            const qint64 codigo = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, "
                                                          "SITUACAO, MATRICULADO, ISENTOREPROVACAOFREQUENCIA, "
                                                          "ISENTOREPROVACAONOTA) VALUES ('ALUNO', %1, 'CURSANDO', "
                                                          "'EM ABERTO', 'SIM', 'NÃO', 'NÃO') RETURNING CODIGOALUNO")
                                               .arg(t))
                                      .toLongLong();
            Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                    "DATAMOVIMENTO) VALUES (%1, %2, %3, 'MATRICULADO', '2026-02-02')")
                         .arg(codigo)
                         .arg(t)
                         .arg(a + 1));
            g_alunos.append(codigo);
        }
    }
    // One statement writes 1,000 x 4 x 12 = 48,000 rows, so it must follow the students, periods
    // and disciplines. Grades are repeatable and run from 0.0 to 10.0: student code 1, discipline
    // code 1, period order 3 gives 7 + 13 + 87 = 107, MOD 101 = 6, stored as 0.600. Absences run
    // from 0 to 3 and are the same in a student's four periods of a discipline.
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) SELECT "
             "A.CODIGOALUNO, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, CAST(CAST(MOD(A.CODIGOALUNO * 7 + "
             "D.CODIGODISCIPLINA * 13 + P.CODIGOORDEM * 29, 101) / 10.0 AS NUMERIC(9, 3)) AS VARCHAR(20)), "
             "MOD(A.CODIGOALUNO + D.CODIGODISCIPLINA, 4) FROM TABALUNO A CROSS JOIN TABPERIODOSLETIVOS P CROSS JOIN "
             "TABDISCIPLINA D");
    RegistrarModulosTurmas();
    RegistrarModulosHistoricos();
    RegistrarModulosAtas();
    RegistrarModulosResultadosFinais();
    TLGAlunos::Criar();
}

// The batch over the first `quantidade` students, every one checked; undone at the end.
void BM_ResultadoFinalAlunos(benchmark::State& estado)
{
    const int quantidade = int(estado.range(0));
    QList<TLGResultadosFinais::TLinhaLote> linhas;
    for (int i = 0; i < quantidade; ++i)
        linhas.append({g_alunos[i], true});
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    qint64 comandos = 0;
    for (auto _ : estado) {
        // Opened before the batch, one per iteration, so that Cancelar can undo everything the
        // batch wrote.
        TTransacaoLogica unidade(QStringLiteral("BenchResultadosFinais"));
        // Read after the unit opens and subtracted before the cancel, so only statements sent
        // during GerarLote are counted.
        const qint64 antes = banco->QuantidadeExecucoes();
        const auto fim = TLGResultadosFinais::GerarLote(linhas, EnResultado::Promovido);
        comandos += banco->QuantidadeExecucoes() - antes;
        // Finishing is not enough: 39 results for 40 students also marks the run as failed.
        if (fim.Fim != TLGResultadosFinais::EnFimLote::Concluido || fim.Gerados != quantidade)
            estado.SkipWithError("a geração falhou");
        // The undo is kept out of the reported time.
        estado.PauseTiming();
        unidade.Cancelar();
        estado.ResumeTiming();
    }
    estado.counters["alunos"] = quantidade;
    // The total covers all iterations, hence both divisions: 800 statements over 2 runs of 40
    // students would be 10 per student.
    estado.counters["comandos_por_aluno"] = double(comandos) / double(estado.iterations()) / quantidade;
    // The rate gives students per second and the inversion seconds per student: 80 students in 4 s
    // is 20 per second, shown as 0.05.
    estado.counters["s_por_aluno"] = benchmark::Counter(double(quantidade) * double(estado.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

// A class of 40, and 1,000 students selected in the grid.
BENCHMARK(BM_ResultadoFinalAlunos)
    ->Arg(kPorTurma)
    ->Arg(kTurmas* kPorTurma)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which picks its platform plugin then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The logic object and the registry go before the database access they were set up after.
    TLGAlunos::Liberar();
    RegistroLogicas::Limpar();
    TDatabaseAccess::Destruir();
    return 0;
}
