// One school's initial census exported whole for a school of 1,000
// students, 60 classes and 80 staff members: every line built
// (TLGExportacaoCensoInicial::MontarLinhas: the students, classes, staff and
// links read and every line built), the file written by the census parser
// package and the line of every class, staff member and student link stored
// in one unit of work, as the export does; and the lines alone, built without
// the file. Next to them a plain read of the same rows (students, staff,
// classes and links, one statement per table); the statements the export
// sends. Its goal: the whole export at most three times the plain read.
// VELKOR_BENCH_LINHAS=<file> writes the built lines and critics there, to
// compare two builds.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsCritica.h"
#include "ClsDataSet.h"
#include "ClsEscola.h"
#include "ClsEsquema.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "ClsRegistro.h"
#include "IntProgresso.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntRegistro00.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Seeds a temporary Firebird database with one school and times three jobs on it: building the
// census lines, the whole export with its file, and a plain read of the tables. Preparar inserts
// and commits the rows, silences progress reports and creates the export object that the
// benchmarks fetch. In every pass the two export benchmarks prepare the census object before
// asking it for lines. All of them work through the connection held by TDatabaseAccess, and
// statement counts are differences of its execution counter.
constexpr int kEscola = 1;
// The three kinds share one run of class codes: 1 to 40, 41 to 50 and 51 to 60. A class takes the
// staff member with its own code as teacher, so kServidores must not fall below their sum.
constexpr int kRegulares = 40, kAee = 10, kComplementares = 10;
constexpr int kAlunos = 1000, kServidores = 80;

// Answers every progress call by doing nothing, so that no drawing or event handling enters the
// measured times.
class TProgressoMudo : public IProgresso {
public:
    void Iniciar(int, const QString&, const QString&) override {}
    void Incrementar(int) override {}
    void Finalizar() override {}
};
// Global because Preparar registers its address, which has to stay valid while the benchmarks run.
TProgressoMudo g_progresso;

// Runs one statement with its parameters bound by name. A name used several times in the SQL, such
// as :T for class, teacher and link, is passed once.
void Executar(TBancoDados* bd, const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {})
{
    TComandoSQL c(bd);
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
}

void Preparar()
{
    // Static, so the folder is not removed while the database in it is still in use by the
    // benchmarks.
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/censo.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TLGConfiguracoes& config = TLGConfiguracoes::Criar();
    // The year has to agree with the calendar inserted below, and the reference date, 29 May 2019,
    // falls between its start on 4 February and its end on 13 December.
    config.SetAnoBaseCensoInicial(2019);
    config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // Calendar, course, grade and subject go in this order, so that each row finds the code it
    // refers to already stored.
    for (const char* sql : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, SITUACAO, CODIGOGESTOR) "
             "VALUES (1, '35000017', 'ESCOLA GRANDE', 1, 1)",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
             "VALUES (1, '2019', 'CALENDARIO 2019', '2019-02-04', '2019-12-13')",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
             "VALUES (1, 1, 1, 4, 'FUNDAMENTAL')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
             "VALUES (1, 1, 14, 1, '1 ANO')",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
             "VALUES (1, 1, 3, 'MATEMATICA')",
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (1, 1, 'SIM')",
         })
        bd->ExecutarImediato(QString::fromUtf8(sql));
    for (int s = 1; s <= kServidores; ++s) {
        Executar(bd, "INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, DATANASCIMENTO, CPF, SEXO, COR, NACIONALIDADE, "
                     "CODIGOPAISORIGEM, CODIGOPAIS, ZONARESIDENCIA, CODIGOESCOLARIDADE) VALUES (:S, :N, '1980-01-01', "
                     "'123.456.789-09', 'FEMININO', 'PARDA', 'BRASILEIRA', 76, 76, 'URBANA', 7)",
                 {{"S", s}, {"N", QStringLiteral("SERVIDORA NUMERO %1").arg(s)}});
        // The link takes the same number as the staff member. The class inserts below rely on that
        // when they pass one value for both CODIGOSERVIDOR and CODIGOESCOLASERVIDOR.
        Executar(bd, "INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, "
                     "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (:S, :S, 1, 1, 1)",
                 {{"S", s}});
    }
    // Classes 1-40 regular, 41-50 AEE, 51-60 complementary; each with a
    // teacher (staff 1-60), the other 20 staff teach a second regular class.
    for (int t = 1; t <= kRegulares; ++t) {
        Executar(bd, "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, "
                     "HORAINICIAL, MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI) "
                     "VALUES (:T, 1, 1, 1, :N, '07', '00', '11', '00', 'SIM', 0, 'NÃO')",
                 {{"T", t}, {"N", QStringLiteral("TURMA %1").arg(t)}});
        // The teacher is recorded twice, here for the subject and next for the class as a whole;
        // both rows name staff member t.
        Executar(bd, "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
                     "VALUES (:T, 1, :T)",
                 {{"T", t}});
        Executar(bd, "INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (:T, :T, :T)",
                 {{"T", t}});
        // 80 - 60 = 20, so classes 1 to 20 get a second teacher, coded 60 + t: class 1 gets 61 and
        // class 20 gets 80, the last one there is.
        if (t <= kServidores - (kRegulares + kAee + kComplementares))
            Executar(bd, "INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
                         "VALUES (:T, :S, :S)",
                     {{"T", t}, {"S", kRegulares + kAee + kComplementares + t}});
    }
    // The codes go on after the regular ones although the table is another, which lets t serve as
    // the teacher's code too, here 41 to 50.
    for (int t = kRegulares + 1; t <= kRegulares + kAee; ++t) {
        Executar(bd, "INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME, CODIGOTIPOMEDIACAO) VALUES (:T, 1, :N, 1)",
                 {{"T", t}, {"N", QStringLiteral("AEE %1").arg(t)}});
        Executar(bd, "INSERT INTO TABTURMASAEEPROFESSORES (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
                     "VALUES (:T, :T, :T)",
                 {{"T", t}});
    }
    for (int t = kRegulares + kAee + 1; t <= kRegulares + kAee + kComplementares; ++t) {
        Executar(bd, "INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME, CODIGOTIPOMEDIACAO) "
                     "VALUES (:T, 1, :N, 1)",
                 {{"T", t}, {"N", QStringLiteral("COMP %1").arg(t)}});
        Executar(bd, "INSERT INTO TABTURMASCOMPPROFESSORES (CODIGOTURMACOMP, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
                     "VALUES (:T, :T, :T)",
                 {{"T", t}});
    }
    // 25 students a regular class; every tenth also in an AEE class and a
    // complementary one.
    for (int a = 1; a <= kAlunos; ++a) {
        // Integer division fills the classes in order: students 1 to 25 go to class 1, 26 to class
        // 2 and 1000 to class 40. With more than 1,000 students the result would pass the last
        // regular class.
        const int turma = (a - 1) / 25 + 1;
        // CODIGOALUNOINEP differs for every student, from 123456000001 upwards; apart from it,
        // only the code, name and class vary.
        Executar(bd, "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, "
                     "SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGOPAIS, ZONARESIDENCIA, "
                     "JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, ESCOLARIZACAOOUTROESPACO) VALUES (:A, :N, "
                     "'2012-05-01', :T, :I, 'MAE DO ALUNO', 'MASCULINO', 'BRANCA', 'BRASILEIRA', 76, 76, 'URBANA', 1, "
                     "'NÃO', 1)",
                 {{"A", a}, {"N", QStringLiteral("ALUNO NUMERO %1").arg(a)}, {"T", turma},
                  {"I", QString::number(123456000000LL + a)}});
        // Repeats the class already given in TABALUNO as an enrolment row. Both must name the same
        // class, since the plain read selects students by the first and links by the second.
        Executar(bd, "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO')",
                 {{"A", a}, {"T", turma}});
        if (a % 10 == 0) {
            // a / 10 runs from 1 to 100 and its remainder spreads these students evenly, ten to a
            // class. Student 10 goes to class 42, student 90 to class 50 and student 100 back to
            // class 41.
            Executar(bd, "INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                         "VALUES (:A, :T, 'MATRICULADO')",
                     {{"A", a}, {"T", kRegulares + 1 + (a / 10) % kAee}});
            // The same spread, shifted past the AEE codes: student 10 goes to class 52 and student
            // 100 to class 51.
            Executar(bd, "INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                         "VALUES (:A, :T, 'MATRICULADO')",
                     {{"A", a}, {"T", kRegulares + kAee + 1 + (a / 10) % kComplementares}});
        }
    }
    // Commits the seed before any benchmark starts, so a later rollback cannot take it away.
    bd->Confirmar();
    Progresso::Definir(&g_progresso);
    TLGExportacaoCenso::Criar();
}

// Every line's fields and every critic, one a line: two builds of the
// same school (before and after a change to how the export reads) must
// give the same file.
void GravarLinhasECriticas(const QString& caminho)
{
    QFile arquivo(caminho);
    // A path that cannot be opened only loses the dump; the benchmark's own figures are still
    // reported.
    if (!arquivo.open(QIODevice::WriteOnly))
        return;
    TLGExportacaoCensoInicial* inicial = TLGExportacaoCensoInicial::Instancia();
    // The cast is needed because DataSet() gives a const object and RetirarRegistros is called on
    // a non-const one. The records are those of the last pass, each written with its fields
    // separated by bars.
    for (const auto& registro : const_cast<Censo::TDataSet*>(inicial->DataSet())->RetirarRegistros())
        arquivo.write((registro->TextosCampos().join('|') + '\n').toUtf8());
    const TListaCriticas& criticas = inicial->Criticas();
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* c = criticas.GetItens(i);
        // Critics follow the records in list order, so a mere change of order between two builds
        // also shows up as a difference.
        arquivo.write((QStringList{c->Modulo(), c->Codigo(), c->Campo(), c->Valor(), c->Descricao()}.join('|') + '\n')
                          .toUtf8());
    }
}

void BM_MontarLinhasDaEscola(benchmark::State& estado)
{
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    auto escola = TLGExportacaoCenso::Instancia()->CarregarEscola(kEscola);
    // Read after the school is loaded, so the statements of that load stay out of the average.
    const qint64 antes = bd->QuantidadeExecucoes();
    int linhas = 0;
    int vezes = 0;
    for (auto _ : estado) {
        TLGExportacaoCensoInicial* inicial = TLGExportacaoCensoInicial::Instancia();
        // Each pass prepares the object afresh. The target is /dev/null because no parser runs
        // here and no file is wanted.
        inicial->Preparar(*escola, CaminhoLayoutCensoInicial(), QStringLiteral("/dev/null"));
        // SkipWithError does not leave the pass at once: the rest of the body still runs, so vezes
        // is raised and the division below never has a zero divisor.
        if (!inicial->MontarLinhas())
            estado.SkipWithError("no lines");
        linhas = inicial->ContadorLinhas();
        ++vezes;
    }
    estado.counters["linhas"] = linhas;
    // Runs after the loop, so writing the dump does not count as measured time.
    if (!qEnvironmentVariableIsEmpty("VELKOR_BENCH_LINHAS"))
        GravarLinhasECriticas(qEnvironmentVariable("VELKOR_BENCH_LINHAS"));
    estado.counters["comandos_por_escola"] = double(bd->QuantidadeExecucoes() - antes) / vezes;
}

// The export as the user runs it, less its closing messages: the lines, the
// file written and the line numbers stored.
void BM_ExportarArquivoDaEscola(benchmark::State& estado)
{
    static QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/CENSO.txt");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    auto escola = TLGExportacaoCenso::Instancia()->CarregarEscola(kEscola);
    const qint64 antes = bd->QuantidadeExecucoes();
    int vezes = 0;
    int erros = 0;
    for (auto _ : estado) {
        // Removes the file of the previous pass, so that each pass writes a new one and the size
        // reported at the end belongs to the last pass.
        QFile::remove(arquivo);
        TLGExportacaoCensoInicial* inicial = TLGExportacaoCensoInicial::Instancia();
        inicial->Preparar(*escola, CaminhoLayoutCensoInicial(), arquivo);
        if (!inicial->MontarLinhas())
            estado.SkipWithError("no lines");
        auto* dataSet = const_cast<Censo::TDataSet*>(inicial->DataSet());
        // Added by hand once the lines are built, so that it stands last in the data set when the
        // parser goes through it.
        dataSet->AddRegistro((new TRegistro99)->Preencher());
        {
            // The inner block destroys the parser before the critics are counted and the line
            // numbers stored, so its clean-up is part of every measured pass.
            TParser parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
            // The parser receives the census object's own critic list, so what it adds is counted
            // below with whatever the list already held.
            parser.ParseTo(dataSet, &inicial->Criticas(), CaminhoLayoutCensoInicial());
        }
        // Starts from zero in each pass, so the counter reported describes the last pass and not a
        // sum of all three.
        erros = 0;
        for (int i = 0; i < inicial->Criticas().GetCount(); ++i)
            erros += inicial->Criticas().GetItens(i)->Tipo() == EnTipoCritica::Erro ? 1 : 0;
        // The export stores the line numbers only of a file written whole.
        if (erros == 0)
            inicial->PersistirNumeroLinhaArquivo();
        ++vezes;
    }
    estado.counters["bytes_do_arquivo"] = double(QFileInfo(arquivo).size());
    estado.counters["criticas_de_erro"] = erros;
    // With errors the storing step was left out, so the time would describe a shorter job; the
    // result is marked as failed instead.
    if (erros > 0)
        estado.SkipWithError("the file was not written: the school has errors");
    estado.counters["comandos_por_escola"] = double(bd->QuantidadeExecucoes() - antes) / vezes;
}

void BM_LeituraSimplesDasMesmasLinhas(benchmark::State& estado)
{
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // The school is written into the SQL as 1 and has to follow kEscola if that changes. Links are
    // joined to their class tables because the school is filtered on the class.
    const char* consultas[] = {
        "SELECT * FROM TABALUNO WHERE CODIGOTURMA IN (SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = 1)",
        "SELECT * FROM TABALUNOSTURMAS L JOIN TABTURMA T ON T.CODIGOTURMA = L.CODIGOTURMA WHERE T.CODIGOESCOLA = 1",
        "SELECT * FROM TABALUNOSTURMASAEE L JOIN TABTURMASAEE T ON T.CODIGOTURMA = L.CODIGOTURMA WHERE T.CODIGOESCOLA = 1",
        "SELECT * FROM TABALUNOSTURMASCOMP L JOIN TABTURMASCOMPLEMENTARES T ON T.CODIGOTURMA = L.CODIGOTURMA "
        "WHERE T.CODIGOESCOLA = 1",
        "SELECT * FROM TABSERVIDORES S JOIN TABESCOLA_PROFESSOR P ON P.CODIGOSERVIDOR = S.CODIGOSERVIDOR "
        "WHERE P.CODIGOESCOLA = 1",
        "SELECT * FROM TABTURMA WHERE CODIGOESCOLA = 1",
        "SELECT * FROM TABTURMASAEE WHERE CODIGOESCOLA = 1",
        "SELECT * FROM TABTURMASCOMPLEMENTARES WHERE CODIGOESCOLA = 1",
        "SELECT * FROM VISPROFESSORESTURMASCENSO WHERE CODIGOESCOLA = 1",
    };
    int linhas = 0;
    for (auto _ : estado) {
        // Reset in each pass, so the counter gives the rows of one full read.
        linhas = 0;
        for (const char* sql : consultas) {
            TComandoSQL c(bd);
            c.SetSQL(QString::fromUtf8(sql));
            c.Executar();
            for (; !c.Eof(); c.Proximo()) {
                // Every field is fetched, not just the row, to make the read comparable with an
                // export that uses the values; DoNotOptimize keeps the compiler from dropping the
                // unused results.
                for (int i = 0; i < c.QuantidadeCampos(); ++i)
                    benchmark::DoNotOptimize(c.Valor(i));
                ++linhas;
            }
        }
    }
    estado.counters["linhas_lidas"] = linhas;
}
}  // namespace

// The pass count is fixed at three for each benchmark, so the library does not repeat these long
// jobs to find a count of its own.
BENCHMARK(BM_ExportarArquivoDaEscola)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MontarLinhasDaEscola)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LeituraSimplesDasMesmasLinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the application object above and has to finish before the benchmarks run, which expect
    // the seeded school and the export object.
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The connection is released last, after the objects that work on its data.
    TLGExportacaoCenso::Liberar();
    TLGConfiguracoes::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
