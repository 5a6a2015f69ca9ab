// What reaches the program from outside before anyone is logged in:
//  - a password check for a wrong password and the dummy check spent on an
//    unknown login (equal times keep logins from being told apart);
//  - refusing a hostile 160 KB Custom.config (an internal entity repeated in
//    an attribute, which once kept the start-up busy for minutes);
//  - refusing a 35 MB Configuracao.ini (which once took 22 s and 660 MB).
#include "ClsArquivoIni.h"
#include "ClsSenha.h"
#include "ClsValoresCustomConfig.h"
#include "ClsXMLCustomReader.h"
#include "UntExcecoes.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QTemporaryDir& Pasta()
{
    static QTemporaryDir pasta;
    return pasta;
}

QString Gravar(const QString& nome, const QByteArray& conteudo)
{
    const QString caminho = Pasta().filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

void BM_SenhaErrada(benchmark::State& estado)
{
    const QString armazenada = Senha::Gerar(QStringLiteral("CERTA"));
    for (auto _ : estado)
        benchmark::DoNotOptimize(Senha::Conferir(QStringLiteral("ERRADA"), armazenada));
}

void BM_LoginDesconhecido(benchmark::State& estado)
{
    for (auto _ : estado)
        Senha::ConferirSemConta(QStringLiteral("ERRADA"));
}

void BM_CustomConfigHostilRecusado(benchmark::State& estado)
{
    QByteArray hostil = "<?xml version=\"1.0\"?>\n<!DOCTYPE CONFIGURACOES [<!ENTITY a \"" + QByteArray(1000, 'A') +
                        "\">]>\n<CONFIGURACOES VERSAO=\"1.1\"><MATRICULA><MATRICULAWEB HABILITADO=\"";
    while (hostil.size() < 160 * 1024)
        hostil += "&a;";
    hostil += "\"/></MATRICULA></CONFIGURACOES>\n";
    const QString arquivo = Gravar(QStringLiteral("Custom.config"), hostil);
    TValoresCustomConfig valores;
    for (auto _ : estado) {
        try {
            TXMLCustomReader(valores, arquivo, Pasta().filePath(QStringLiteral("nenhum.xsd"))).Ler();
            estado.SkipWithError("o arquivo hostil foi aceito");
        } catch (const ArquivoCorrompidoException&) {
        }
    }
}

void BM_IniDe35MBRecusado(benchmark::State& estado)
{
    QByteArray linha = "CampoALUNOS=NOME\r\n";
    QByteArray grande = "[MODULOS]\r\n";
    while (grande.size() < 35 * 1024 * 1024)
        grande += linha;
    const QString arquivo = Gravar(QStringLiteral("Configuracao.ini"), grande);
    for (auto _ : estado) {
        try {
            TArquivoIni ini(arquivo);
            estado.SkipWithError("o arquivo grande foi lido");
        } catch (const Excecao&) {
        }
    }
}
}  // namespace

BENCHMARK(BM_SenhaErrada)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoginDesconhecido)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CustomConfigHostilRecusado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniDe35MBRecusado)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
