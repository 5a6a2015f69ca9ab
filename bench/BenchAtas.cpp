// Reading a minutes record of 40 students and 16 disciplines (TLGAtas::
// RecuperarAta, main minutes), and building the preview of an open class of
// the same size (TLGAtas::MontarAtaPrevia): the statements each sends and
// its time. The rows, their birth dates and their cells come with joins,
// so the counts do not grow with the students.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGAtas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Builds one class of kAlunos students twice over in a temporary database: as live rows in the
// school tables, and as a saved minutes record holding the same names, marks and absences. One
// benchmark reads the saved record through g_ata, the other assembles the preview from the live
// rows, so both handle 40 x 16 = 640 cells. Preparar must come first, since it also creates the
// TLGAtas object that the benchmarks fetch with Instancia.
constexpr int kAlunos = 40;
constexpr int kDisciplinas = 16;
int g_ata = 0;

void Preparar()
{
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/atas.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TLGAtas* logica = TLGAtas::Criar();
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // The keys are fixed at 1 so that later statements can name them directly, and the rows go in
    // from calendar to class because each refers to those before it.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO) VALUES (1, '2026', 'CALENDARIO 2026')",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO) VALUES (1, 1, 5, '5 ANO', 'I')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, SITUACAO) "
             "VALUES (1, 1, 1, '5A', 'EM ABERTA')",
         })
        bd->ExecutarImediato(QString::fromLatin1(sql));
    for (int d = 1; d <= kDisciplinas; ++d) {
        // A single arg call replaces every %1, so d = 3 gives code 3, 'DISCIPLINA 3' and order 3.
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) "
                                            "VALUES (%1, 1, 'DISCIPLINA %1', %1)").arg(d));
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, "
                                            "AULASDADAS) VALUES (1, %1, 40)").arg(d));
    }
    TAta ata;
    ata.SetCodigoCalendario(1);
    ata.SetNomeTurma(QStringLiteral("5A"));
    for (int d = 0; d < kDisciplinas; ++d) {
        auto disciplina = std::make_unique<TDisciplinaAta>();
        // d starts at 0 here, so d + 1 gives the same names as the live disciplines, 1 to 16.
        disciplina->SetNome(QStringLiteral("DISCIPLINA %1").arg(d + 1));
        disciplina->SetCargaHoraria(QStringLiteral("80"));
        ata.Disciplinas()->Adicionar(std::move(disciplina));
    }
    // The record is saved first with its disciplines alone, because the cells built below need the
    // code each discipline has once saved.
    if (!logica->PersistirAta(ata))
        qFatal("minutes not saved");
    for (int a = 1; a <= kAlunos; ++a) {
        TComandoSQL aluno(bd);
        aluno.SetSQL(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA) "
                                    "VALUES (:C, :N, '2015-01-01', 1)"));
        aluno.SetParametros({{QStringLiteral("C"), a}, {QStringLiteral("N"), QStringLiteral("ALUNO %1").arg(a)}});
        aluno.Executar();
        // The student's code also serves as the order in the class, so the live order matches the
        // SetOrdem(a) of the minutes row.
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, "
                                            "MOVIMENTO) VALUES (%1, 1, %1, 'MATRICULADO')").arg(a));
        for (int d = 1; d <= kDisciplinas; ++d)
            bd->ExecutarImediato(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) "
                                                "VALUES (%1, %2, '7.500', 3)").arg(a).arg(d));
        auto linha = std::make_unique<TAlunoAta>();
        linha->SetCodigoAluno(a);
        linha->SetOrdem(a);
        linha->SetNomeAluno(QStringLiteral("ALUNO %1").arg(a));
        // Marks the row as new, for the second PersistirAta to insert it.
        linha->SetAcoes(EnAcoes{EnAcao::Inclusao});
        for (TDisciplinaAta* disciplina : *ata.Disciplinas()) {
            auto nota = std::make_unique<TNotaAta>();
            // Links the cell to the discipline of this minutes record, not to the TABDISCIPLINA
            // row of the same name.
            nota->SetCodigoDisciplinaAta(disciplina->Codigo());
            nota->SetNota(QStringLiteral("7.500"));
            nota->SetFalta(QStringLiteral("3"));
            linha->Notas()->Adicionar(std::move(nota));
        }
        ata.Alunos()->Adicionar(std::move(linha));
    }
    // Saves the same object again, now with its 40 rows of 16 cells each.
    if (!logica->PersistirAta(ata))
        qFatal("rows not saved");
    // The rows inserted directly above are committed here, before anything is measured.
    bd->Confirmar();
    g_ata = ata.Codigo();
}

void BM_RecuperarAta(benchmark::State& estado)
{
    TLGAtas* logica = TLGAtas::Instancia();
    // The saves made by Preparar went through this same object, so the count is taken as a
    // difference from here.
    const int antes = logica->ComandosEmitidos();
    int lidas = 0;
    int celulas = 0;
    for (auto _ : estado) {
        const auto ata = logica->RecuperarAta(g_ata, EnTipoAta::AtaPrincipal);
        // Reset on each pass, so the counter shows the cells of one record, 640 when complete, and
        // not a running total. The walk over the rows is inside the timed loop.
        celulas = 0;
        for (const TAlunoAta* aluno : *ata->Alunos())
            celulas += aluno->Notas()->Count();
        ++lidas;
    }
    estado.counters["comandos_por_ata"] = double(logica->ComandosEmitidos() - antes) / lidas;
    estado.counters["celulas"] = celulas;
}

void BM_MontarAtaPrevia(benchmark::State& estado)
{
    TLGAtas* logica = TLGAtas::Instancia();
    const int antes = logica->ComandosEmitidos();
    int lidas = 0;
    int celulas = 0;
    for (auto _ : estado) {
        // The argument is the class code fixed in Preparar, not the code of the saved record.
        const auto ata = logica->MontarAtaPrevia(1);
        celulas = 0;
        for (const TAlunoAta* aluno : *ata->Alunos())
            celulas += aluno->Notas()->Count();
        ++lidas;
    }
    // An average: 150 statements over 50 previews, say, would be reported as 3.
    estado.counters["comandos_por_previa"] = double(logica->ComandosEmitidos() - antes) / lidas;
    estado.counters["celulas"] = celulas;
}
}  // namespace

BENCHMARK(BM_RecuperarAta)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_MontarAtaPrevia)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The logic object is released before the connection that its statements run on.
    TLGAtas::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
