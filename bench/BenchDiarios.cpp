// Measures the class-diary reader on a file of 20 diaries of 40 students and
// 4 periods, with a total per student in each period:
//  - BM_LerDocumento: loading the whole file (the import window's load);
//  - BM_LerNotas: the grade totals of one diary period, the file read and
//    parsed again each time as the grade window asks for them.
#include "UntLeitorDiario.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Composes a synthetic diary document in memory, saves it once in a temporary folder and times
// TXMLReader against it. Arquivo builds the text from the three counts below, TArquivoBench puts
// it on disk, and Bench gives both benchmarks the same path. Changing a count therefore changes
// the load of both measurements.
constexpr int Diarios = 20;
constexpr int Alunos = 40;
constexpr int Periodos = 4;

QByteArray Arquivo()
{
    QString x = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<DIARIOELETRONICO VERSAO=\"1.4\" DATAGERACAO=\"2026-05-04\" HORAGERACAO=\"10:30:00\">\n"
        "<CONFIGURACOES><IMPRESSAO><MODELO ID=\"PICOREDO\"/></IMPRESSAO></CONFIGURACOES>\n"
        "<PROFESSOR><ID>1</ID><NOME>MARIA</NOME></PROFESSOR>\n"
        "<ESCOLA><ID>1</ID><NOME>ESCOLA</NOME></ESCOLA>\n<CURSO><ID>1</ID><NOME>FUNDAMENTAL</NOME></CURSO>\n"
        "<CALENDARIOESCOLAR><ANOLETIVO>2026</ANOLETIVO></CALENDARIOESCOLAR>\n");
    for (int d = 1; d <= Diarios; ++d) {
        // The single arg(d) replaces every %1, so diary 3 gets ID 3, class ID 3 and the name TURMA
        // 3.
        x += QStringLiteral("<DIARIO ID=\"%1\"><SERIE><ID>1</ID><NOME>1º ANO</NOME></SERIE>"
                            "<TURMA><ID>%1</ID><NOME>TURMA %1</NOME><TURNO>MATUTINO</TURNO></TURMA>"
                            "<DISCIPLINAS><DISCIPLINA><ID>1</ID><TIPO>PRINCIPAL</TIPO><NOME>PORTUGUÊS</NOME>"
                            "</DISCIPLINA></DISCIPLINAS>\n<ALUNOS>\n")
                 .arg(d);
        // Student IDs are d * 1000 + a, so student 5 of diary 2 is 2005. They stay unique across
        // diaries only while Alunos is below 1000.
        for (int a = 1; a <= Alunos; ++a)
            x += QStringLiteral("<ALUNO><ID>%1</ID><ORDEM>%2</ORDEM><NOME>ALUNO %1</NOME>"
                                "<DATANASCIMENTO>2018-03-09</DATANASCIMENTO></ALUNO>\n")
                     .arg(d * 1000 + a)
                     .arg(a);
        x += QStringLiteral("</ALUNOS>\n<BIMESTRES>\n");
        for (int p = 1; p <= Periodos; ++p) {
            x += QStringLiteral("<BIMESTRE IMPORTADO=\"FALSE\"><ID>%1</ID><ORDEM>%1</ORDEM><TIPO>NORMAL</TIPO>"
                                "<NOME>%1º BIMESTRE</NOME><PESO>10,0</PESO><MEDIA>6,0</MEDIA><AULASDADAS>40</AULASDADAS>"
                                "<TOTALIZADORES>\n")
                     .arg(p);
            // IDALUNO must use the same formula as the student list above, or the totals would
            // point at nobody. The absences, a % 5, run from 0 to 4.
            for (int a = 1; a <= Alunos; ++a)
                x += QStringLiteral("<TOTALIZADOR IDALUNO=\"%1\" IDDISCIPLINA=\"1\"><TOTALFALTAS>%2</TOTALFALTAS>"
                                    "<NOTAFINAL>7,5</NOTAFINAL></TOTALIZADOR>\n")
                         .arg(d * 1000 + a)
                         .arg(a % 5);
            x += QStringLiteral("</TOTALIZADORES></BIMESTRE>\n");
        }
        x += QStringLiteral("</BIMESTRES></DIARIO>\n");
    }
    return (x + QStringLiteral("</DIARIOELETRONICO>\n")).toUtf8();
}

struct TArquivoBench {
    QTemporaryDir Pasta;
    // Members are initialised in declaration order, so Pasta has to stay above Caminho, which asks
    // it for the path.
    QString Caminho = Pasta.filePath(QStringLiteral("bench.diario"));
    TArquivoBench()
    {
        // The local QFile is closed, and its buffer flushed, when the constructor ends, before a
        // reader can open the path.
        QFile saida(Caminho);
        saida.open(QIODevice::WriteOnly);
        saida.write(Arquivo());
    }
};

TArquivoBench& Bench()
{
    // Built on the first call and kept until the program ends, when QTemporaryDir removes the
    // folder.
    static TArquivoBench arquivo;
    return arquivo;
}

void BM_LerDocumento(benchmark::State& estado)
{
    TXMLReader leitor;
    for (auto _ : estado)
        benchmark::DoNotOptimize(leitor.LerDocumento(Bench().Caminho));
    estado.counters["bytes"] = double(QFile(Bench().Caminho).size());
}

void BM_LerNotas(benchmark::State& estado)
{
    TXMLReader leitor;
    // The document has to stay alive through the loop, because diario refers to an object reached
    // through it.
    const auto documento = leitor.LerDocumento(Bench().Caminho);
    // Positions count from zero: 19 is the last of the 20 diaries, and the loop asks for period 3,
    // the last of 4.
    const TDiario& diario = *documento->Diarios()->Item(Diarios - 1);
    int lidas = 0;
    for (auto _ : estado) {
        const auto notas = leitor.LerNotas(Bench().Caminho, diario, *diario.DisciplinaPrincipal(),
                                           *diario.Periodos()->Item(Periodos - 1));
        lidas = notas->Quantidade();
    }
    estado.counters["notas"] = lidas;
}

}  // namespace

BENCHMARK(BM_LerDocumento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerNotas)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
