// The report cards of a class of 40 students with 12 disciplines and four
// bimesters plus a recovery: the statements each card's reading sends and
// the time to read and build the whole page (format 2, the default).
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntImpressaoBoletim.h"
#include "UntLGAlunos.h"
#include "UntLeitorBoletim.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Class size, used both to insert the students and to divide the statement count, so a change here
// keeps the setup and the per-card average in step.
constexpr int kAlunos = 40;
constexpr int kDisciplinas = 12;
// The recovery is the last period. Loops that run while p < kPeriodos therefore cover periods 1 to
// 4 only, and period 5 gets neither lessons nor grades.
constexpr int kPeriodos = 5;  // four bimesters and a recovery

// The page built without writing or opening it.
class TBoletimMedido : public TImpressaoBoletim {
public:
    using TImpressaoBoletim::TImpressaoBoletim;
    // Calls the two inherited steps in order, checking the parameters before building, and hands
    // the HTML back to the caller so that its size can be taken.
    QString Pagina()
    {
        ValidarParametros();
        return MontarHtml();
    }
};

void Preparar()
{
    // Static so that the folder outlives this function. A plain local would delete the database
    // file on return, while the connection opened below still uses it.
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/boletins.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    // Here the character set is the third argument and the empty string the last.
    // TBancoDados::Conectar, used in the other benchmarks, takes them the other way round.
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // The rows go in parents first, since the course names calendar 1, the series names course 1
    // and the class names school 1 and series 1. The text holds accents, hence the fromUtf8 below.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, DIAS, CASASDECIMAISNOTA) "
             "VALUES (1, '2026', 'CALENDARIO 2026', 200, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AVALIACAO) "
             "VALUES (1, 1, 5, '5 ANO', 'II', 'MÉDIA')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (1, 1, 1, '5A', "
             "'MATUTINO')",
         })
        bd->ExecutarImediato(QString::fromUtf8(sql));
    // The first arg fills both %1 places with the number, and the second fills %2 and %3 together.
    // Period 2 becomes '2º BIMESTRE' of type 'NORMAL', and period 5 becomes 'RECUPERAÇÃO' in both.
    for (int p = 1; p <= kPeriodos; ++p)
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, "
                                            "CODIGOORDEM, NOME, TIPO, AVALIACAO, MEDIA) VALUES (%1, 1, %1, '%2', '%3', "
                                            "'MÉDIA', 6)")
                                 .arg(p)
                                 .arg(p < kPeriodos ? QStringLiteral("%1º BIMESTRE").arg(p) : QStringLiteral("RECUPERAÇÃO"),
                                      p < kPeriodos ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")));
    for (int d = 1; d <= kDisciplinas; ++d) {
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) "
                                            "VALUES (%1, 1, 'DISCIPLINA %1', %1)").arg(d));
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) "
                                            "VALUES (1, %1)").arg(d));
        for (int p = 1; p < kPeriodos; ++p)
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, "
                                                "CODIGODISCIPLINA, AULASDADAS) VALUES (1, %1, %2, 40)").arg(p).arg(d));
    }
    for (int a = 1; a <= kAlunos; ++a) {
        TComandoSQL aluno(bd);
        aluno.SetSQL(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, "
                                    "RESULTADOFINAL) VALUES (:C, :N, '2015-01-01', 1, 'APROVADO')"));
        aluno.SetParametros({{QStringLiteral("C"), a}, {QStringLiteral("N"), QStringLiteral("ALUNO %1").arg(a)}});
        aluno.Executar();
        // Each student gets 12 averages and 12 x 4 = 48 grades, which makes 480 and 1,920 rows for
        // the class.
        for (int d = 1; d <= kDisciplinas; ++d) {
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIAPARCIAL, "
                                                "MEDIA, RESULTADOFINAL, FALTA) VALUES (%1, %2, '7.500', '7.500', "
                                                "'APROVADO', 3)").arg(a).arg(d));
            for (int p = 1; p < kPeriodos; ++p)
                bd->ExecutarImediato(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, "
                                                    "CODIGODISCIPLINA, NOTA, FALTA) VALUES (%1, %2, %3, '7.500', 1)")
                                         .arg(a)
                                         .arg(p)
                                         .arg(d));
        }
    }
    // One commit closes the whole setup, so the timed part starts with no inserts pending.
    bd->Confirmar();
}

// Needs the connection that Preparar opened, and the student codes 1 to 40 that it inserted.
void BM_BoletinsTurma(benchmark::State& estado)
{
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    QList<qint64> alunos;
    for (int a = 1; a <= kAlunos; ++a)
        alunos << a;
    qint64 comandos = 0;
    int paginas = 0;
    qsizetype tamanho = 0;
    for (auto _ : estado) {
        // The connection's counter keeps growing, so each round takes the difference and leaves
        // out the statements of the setup.
        const qint64 antes = bd->QuantidadeExecucoes();
        // A new reader each round keeps nothing from the previous page. It is declared before the
        // page because the page's callback holds a reference to it, so it must be destroyed after
        // it.
        TLeitorBoletim leitor;
        TBoletimMedido boletim(EnFormatosImpressaoBoletim::DoisPorPagina, 0, alunos, true,
                               [&leitor](qint64 codigo) { return leitor.Ler(codigo); });
        tamanho = boletim.Pagina().size();
        comandos += bd->QuantidadeExecucoes() - antes;
        ++paginas;
    }
    // Average per card: 800 statements over 5 pages would give 800 / 5 / 40 = 4.
    estado.counters["comandos_por_boletim"] = double(comandos) / paginas / kAlunos;
    // Taken from the last page only. QString::size counts UTF-16 units, so this is thousands
    // (1,024) of characters.
    estado.counters["kb_pagina"] = double(tamanho) / 1024;
}
}  // namespace

// The fixed count makes the library run exactly five rounds instead of choosing a number by
// itself.
BENCHMARK(BM_BoletinsTurma)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin.
    // No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The logic object goes first, while the connection still exists.
    TLGAlunos::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
