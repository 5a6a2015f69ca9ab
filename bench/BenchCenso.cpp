// Reading and writing back census files of 15,000, 100,000 and 1,000,000
// lines through the census parser package, beside a plain line-by-line read
// of the same file: time and peak memory, side by side. The files are made
// here, in a temporary folder, from the lines of the test sample.
//
// Each measurement runs in a child process of its own, so its peak memory is
// its own: the peak resident size (VmHWM, reset at the start) less the
// resident size it started with.
//
//   velkor_bench_censo [lines ...]
#include "ClsDataSet.h"
#include "ClsParser.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One line of each record code of the sample census file, school 35000001.
const char* const Linha00 = "00|35000001|1|04/02/2019|13/12/2019|ESCOLA MUNICIPAL CENTRO|13000000|3509502|350950205|RUA DAS FLORES|100||CENTRO|19|32345678||escola@exemplo.org||1|7|3|1|0|0|0|||||||||||0||||0||";
const char* const Linha10 = "10|35000001|1|0|||||1|0|||||||1|1||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||12||||||||||3|||||||||||||||||||||||||||2|||||1||||||||||||||||||0||||||0|||||||1|0|0||||||1|2";
const char* const Linha20 = "20|35000001|T{N}||1 ANO A|1|07|30|11|45|0|1||||||1|0|0||||||||1|14||||1|||||||||||||||||||||||0";
const char* const Linha30Servidor = "30|35000001|PROF{N}||12345678909|MARIA DA SILVA|15/03/1980|1|JOANA DA SILVA||2|1|1|76|3509502|0|||||||||||||||||||||||||||||||6||142P01|2005|585|||||||||||||||||||||||||||||||maria@exemplo.org";
const char* const Linha40 = "40|35000001|PROF{N}||1|2||1";
const char* const Linha50 = "50|35000001|PROF{N}||T{T}||1|1|3||||||||||||||";
const char* const Linha30Aluno = "30|35000001|ALU{N}|{INEP}||JOAO PEREIRA|10/05/2012|0|||1|3|1|76||0||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||";
const char* const Linha60 = "60|35000001|ALU{N}|{INEP}|T{T}||||||||||||||||1|2|||1|||||||";

QByteArray Preencher(const char* Modelo, int Escola, int Numero, int Turma)
{
    QByteArray Linha(Modelo);
    Linha.replace("35000001", QByteArray::number(35000001 + Escola));
    Linha.replace("{N}", QByteArray::number(Numero));
    Linha.replace("{T}", QByteArray::number(Turma));
    Linha.replace("{INEP}", QByteArray::number(100000000000LL + Numero));
    return Linha + "\r\n";
}

// A census file of about Linhas lines: schools of a thousand lines (the
// school, its classes, staff and their links, then its students, each with
// his person line and his class link), and the end record.
void GerarArquivo(const QString& Caminho, int Linhas)
{
    QFile Arquivo(Caminho);
    if (!Arquivo.open(QIODevice::WriteOnly))
        qFatal("could not write %s", qPrintable(Caminho));
    int Escritas = 0;
    int Numero = 0;
    const auto Escrever = [&](const char* Modelo, int Escola, int Turma) {
        Arquivo.write(Preencher(Modelo, Escola, ++Numero, Turma));
        ++Escritas;
    };
    for (int Escola = 0; Escritas < Linhas - 1; ++Escola) {
        Escrever(Linha00, Escola, 0);
        Escrever(Linha10, Escola, 0);
        for (int Turma = 0; Turma < 40 && Escritas < Linhas - 1; ++Turma)
            Escrever(Linha20, Escola, Turma);
        for (int Servidor = 0; Servidor < 50 && Escritas < Linhas - 1; ++Servidor) {
            Escrever(Linha30Servidor, Escola, 0);
            --Numero;
            Escrever(Servidor == 0 ? Linha40 : Linha50, Escola, Servidor % 40);
        }
        for (int Aluno = 0; Aluno < 430 && Escritas < Linhas - 2; ++Aluno) {
            Escrever(Linha30Aluno, Escola, 0);
            --Numero;
            Escrever(Linha60, Escola, Aluno % 40);
        }
    }
    Arquivo.write("99|\r\n");
}

qint64 LerStatus(const char* Chave)
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Linhas = Status.readAll().split('\n');
    for (const QByteArray& Linha : Linhas)
        if (Linha.startsWith(Chave))
            return Linha.mid(static_cast<qsizetype>(std::strlen(Chave))).trimmed().split(' ').first().toLongLong();
    return 0;
}

struct TMedida {
    double Segundos = 0;
    double PicoMB = 0;
    char Nota[160] = {};
};

// Runs the work in a child process; it reports its time and its peak.
TMedida Medir(const std::function<void(TMedida&)>& Trabalho)
{
    int Canal[2];
    if (pipe(Canal) != 0)
        qFatal("pipe");
    const pid_t Filho = fork();
    if (Filho == 0) {
        close(Canal[0]);
        QFile Limpar(QStringLiteral("/proc/self/clear_refs"));
        if (Limpar.open(QIODevice::WriteOnly))
            Limpar.write("5"); // the peak starts again from here
        Limpar.close();
        const qint64 Inicio = LerStatus("VmRSS:");
        TMedida Medida;
        QElapsedTimer Relogio;
        Relogio.start();
        Trabalho(Medida);
        Medida.Segundos = static_cast<double>(Relogio.nsecsElapsed()) / 1e9;
        Medida.PicoMB = static_cast<double>(LerStatus("VmHWM:") - Inicio) / 1024.0;
        if (write(Canal[1], &Medida, sizeof(Medida)) != sizeof(Medida))
            _exit(1);
        _exit(0);
    }
    close(Canal[1]);
    TMedida Medida;
    if (read(Canal[0], &Medida, sizeof(Medida)) != sizeof(Medida))
        std::snprintf(Medida.Nota, sizeof(Medida.Nota), "the measurement failed");
    close(Canal[0]);
    waitpid(Filho, nullptr, 0);
    return Medida;
}

void LeituraSimples(const QString& Caminho, TMedida& Medida)
{
    QFile Arquivo(Caminho);
    if (!Arquivo.open(QIODevice::ReadOnly))
        return;
    QByteArray Linha(16 * 1024, '\0');
    qint64 Linhas = 0;
    while (Arquivo.readLine(Linha.data(), Linha.size()) > 0)
        ++Linhas;
    std::snprintf(Medida.Nota, sizeof(Medida.Nota), "%lld lines", static_cast<long long>(Linhas));
}

// The plain read as text: each line read and decoded (the census file is
// ISO-8859-1), nothing else.
void LeituraSimplesTexto(const QString& Caminho, TMedida& Medida)
{
    QFile Arquivo(Caminho);
    if (!Arquivo.open(QIODevice::ReadOnly))
        return;
    qint64 Caracteres = 0;
    while (!Arquivo.atEnd())
        Caracteres += QString::fromLatin1(Arquivo.readLine()).size();
    std::snprintf(Medida.Nota, sizeof(Medida.Nota), "%lld characters", static_cast<long long>(Caracteres));
}

std::unique_ptr<Censo::TDataSet> LerCenso(const QString& Caminho, const QString& Layout, TListaCriticas& Criticas)
{
    TParser Parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
    TListaCriticas* Lista = &Criticas;
    QString Ano;
    return Parser.ParseFrom(Lista, Layout, Caminho, Ano);
}

int ContarLinhas(const Censo::TDataSet& DataSet)
{
    int Linhas = DataSet.ContRegistros();
    for (int i = 0; i < DataSet.ContRegistros(); ++i)
        Linhas += DataSet.GetRegistro(i)->ContRegistros();
    return Linhas;
}

void Leitura(const QString& Caminho, const QString& Layout, TMedida& Medida)
{
    TListaCriticas Criticas;
    auto DataSet = LerCenso(Caminho, Layout, Criticas);
    std::snprintf(Medida.Nota, sizeof(Medida.Nota), "%d records, %d critics", ContarLinhas(*DataSet),
                  Criticas.GetCount());
    // The data set is freed outside the measured time.
    (void)DataSet.release();
}

// Reads the file, then writes it back (schools and their lines in file
// order, and the end record) and compares the two files.
void Regravacao(const QString& Caminho, const QString& Layout, const QString& Destino, TMedida& Medida)
{
    TListaCriticas Criticas;
    auto Lido = LerCenso(Caminho, Layout, Criticas);
    QElapsedTimer Relogio;
    Relogio.start();
    Censo::TDataSet Saida(Censo::TipoDataSet::DtSaida, Destino);
    for (auto& Escola : Lido->RetirarRegistros()) {
        auto Linhas = Escola->RetirarRegistros();
        Saida.AddRegistro(Escola.release());
        for (auto& Linha : Linhas)
            Saida.AddRegistro(Linha.release());
    }
    auto* Fim = new TRegistro(QStringLiteral("99"));
    Fim->AddCampo(new TCampoString(QStringLiteral("TIPO REGISTRO"), QStringLiteral("99"), false));
    Saida.AddRegistro(Fim);
    TParser Parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
    TListaCriticas* Resultado = Parser.ParseTo(&Saida, &Criticas, Layout);
    const double Gravacao = static_cast<double>(Relogio.nsecsElapsed()) / 1e9;
    QFile Original(Caminho), Copia(Destino);
    const bool Iguais = Original.open(QIODevice::ReadOnly) && Copia.open(QIODevice::ReadOnly)
                        && Original.readAll() == Copia.readAll();
    std::snprintf(Medida.Nota, sizeof(Medida.Nota), "writing %.2f s, %d critics, %s", Gravacao,
                  Resultado->GetCount(), Iguais ? "same bytes" : "DIFFERENT BYTES");
}

}

int main(int argc, char** argv)
{
    QList<int> Tamanhos;
    for (int i = 1; i < argc; ++i)
        Tamanhos.append(std::atoi(argv[i]));
    if (Tamanhos.isEmpty())
        Tamanhos = {15000, 100000, 1000000};

    const QString Layout = QDir(TParser::PastaPrograma()).absoluteFilePath(QStringLiteral("censo/LayoutCensoEscolar_2019.xml"));
    QTemporaryDir Pasta;
    std::printf("%-8s %6s | %-17s | %-17s | %-40s | %-26s\n", "lines", "file", "plain read: bytes",
                "plain read: text", "read (ParseFrom)", "read + write back (ParseTo)");
    std::printf("%-8s %6s | %8s %8s | %8s %8s | %8s %8s %6s %7s %6s | %8s %8s %6s\n", "", "MB", "s", "peak MB", "s",
                "peak MB", "s", "peak MB", "x file", "x bytes", "x text", "s", "peak MB", "x file");
    for (const int Linhas : Tamanhos) {
        const QString Arquivo = Pasta.filePath(QStringLiteral("censo%1.txt").arg(Linhas));
        GerarArquivo(Arquivo, Linhas);
        const double MB = static_cast<double>(QFileInfo(Arquivo).size()) / (1024.0 * 1024.0);
        const TMedida Simples = Medir([&](TMedida& M) { LeituraSimples(Arquivo, M); });
        const TMedida Texto = Medir([&](TMedida& M) { LeituraSimplesTexto(Arquivo, M); });
        const TMedida Lida = Medir([&](TMedida& M) { Leitura(Arquivo, Layout, M); });
        const TMedida Regravada = Medir([&](TMedida& M) {
            Regravacao(Arquivo, Layout, Pasta.filePath(QStringLiteral("copia%1.txt").arg(Linhas)), M);
        });
        std::printf("%-8d %6.1f | %8.3f %8.1f | %8.3f %8.1f | %8.3f %8.1f %6.1f %7.1f %6.1f | %8.3f %8.1f %6.1f\n",
                    Linhas, MB, Simples.Segundos, Simples.PicoMB, Texto.Segundos, Texto.PicoMB, Lida.Segundos,
                    Lida.PicoMB, Lida.PicoMB / MB, Lida.Segundos / Simples.Segundos,
                    Lida.Segundos / Texto.Segundos, Regravada.Segundos, Regravada.PicoMB, Regravada.PicoMB / MB);
        std::printf("          %s; %s; %s\n", Simples.Nota, Lida.Nota, Regravada.Nota);
        std::fflush(stdout);
        QFile::remove(Arquivo);
        QFile::remove(Pasta.filePath(QStringLiteral("copia%1.txt").arg(Linhas)));
    }
    return 0;
}
