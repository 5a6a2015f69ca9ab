// Measures the database layer against the tools that come with Firebird:
//  - a data source over 50,000 rows: time to the first packet and to all rows,
//    next to isql-fb fetching the same query;
//  - the time from a POST_EVENT on one attachment to the refreshed data source
//    on another;
//  - the oldest-active/next transaction gap after 10,000 saves in one session
//    (commit-retaining keeps the long-lived transaction open).
#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {
const char* kConsulta = "SELECT ID, NOME, VALOR, DATA FROM BENCH ORDER BY ID";
QString g_banco;
// isql-fb opens its own copy: the embedded engine keeps our file to itself.
QString g_copiaIsql;

void Preparar()
{
    static QTemporaryDir pasta;
    g_banco = pasta.path() + "/bench.fdb";
    Esquema::CriarBanco(g_banco, CaminhoEsquema());
    TBancoDados banco;
    banco.Conectar(g_banco, "SYSDBA", "", "WIN1252");
    banco.ExecutarImediato("CREATE TABLE BENCH (ID INTEGER PRIMARY KEY, NOME VARCHAR(60), VALOR NUMERIC(15,2), DATA DATE)");
    banco.Confirmar();
    banco.ExecutarImediato(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50000) DO BEGIN "
        "INSERT INTO BENCH VALUES (:I, 'Aluno número ' || :I, :I * 1.5, DATEADD(:I DAY TO DATE '2000-01-01')); "
        "I = I + 1; END END");
    banco.Confirmar();
    banco.ForcarFechamento();
    g_copiaIsql = pasta.path() + "/bench_isql.fdb";
    QFile::copy(g_banco, g_copiaIsql);
}

void Conectar()
{
    if (!TDatabaseAccess::Instancia())
        TDatabaseAccess::Create()->Conectar(g_banco, "SYSDBA", "WIN1252", "");
}

void BM_OrigemDadosPrimeiras50(benchmark::State& estado)
{
    Conectar();
    TDataAccess da;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(da.CriaOrigemDados(0, "BENCH", "", "", kConsulta));
    }
}

void BM_OrigemDadosTodas(benchmark::State& estado)
{
    Conectar();
    TDataAccess da;
    for (auto _ : estado) {
        da.CriaOrigemDados(0, "BENCH", "", "", kConsulta);
        da.OrigemDados(0)->ClientDataSet()->BuscarTodos();
        benchmark::DoNotOptimize(da.OrigemDados(0)->ClientDataSet()->rowCount());
    }
}

void BM_IsqlTodas(benchmark::State& estado)
{
    QTemporaryDir pasta;
    const QString script = pasta.path() + "/q.sql";
    QFile arquivo(script);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(QByteArray("SET HEADING OFF;\n") + kConsulta + ";\n");
    arquivo.close();
    for (auto _ : estado) {
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start("isql-fb", {"-q", "-ch", "WIN1252", "-i", script, g_copiaIsql});
        isql.waitForFinished(-1);
        if (isql.exitCode() != 0)
            estado.SkipWithError("isql-fb falhou");
    }
}

void BM_EventoAteGradeAtualizada(benchmark::State& estado)
{
    Conectar();
    TDataAccess da;
    da.CriaOrigemDados(0, "ACOES", "CODIGOACAO DESC", "", "SELECT * FROM VISACOES");
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    TBancoDados outro;
    outro.Conectar(g_banco, "SYSDBA", "", "WIN1252");
    int esperado = dados->rowCount();
    for (auto _ : estado) {
        outro.ExecutarImediato("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'BENCH')");
        outro.Confirmar();
        ++esperado;
        QDeadlineTimer prazo(5000);
        while (dados->rowCount() < std::min(esperado, 50) && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        dados->BuscarTodos();
    }
}

void RelatarTransacoes()
{
    Conectar();
    TDataAccess da;
    for (int i = 0; i < 10000; ++i) {
        da.IniciaTransacao("ACOES");
        da.CriaProcedimento(0);
        da.Procedimento(0)->SetNomeProcedimento("PROCPERSISTIRACAO");
        da.Procedimento(0)->SetParametro("INACAO", QStringLiteral("gravação %1").arg(i));
        da.Procedimento(0)->Executar();
        da.ConfirmaTransacao("ACOES");
    }
    QProcess gstat;
    gstat.start("fbstat", {"-h", g_banco});
    gstat.waitForFinished(-1);
    const QString saida = QString::fromUtf8(gstat.readAllStandardOutput());
    const auto valor = [&](const char* rotulo) {
        const auto m = QRegularExpression(QString(rotulo) + "\\s+(\\d+)").match(saida);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    const qint64 ativo = valor("Oldest active"), proxima = valor("Next transaction");
    printf("\nApós 10.000 gravações numa sessão: Oldest active %lld, Next transaction %lld, intervalo %lld\n",
           ativo, proxima, proxima - ativo);
}
}

BENCHMARK(BM_OrigemDadosPrimeiras50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrigemDadosTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IsqlTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EventoAteGradeAtualizada)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    RelatarTransacoes();
    TDatabaseAccess::Destruir();
    return 0;
}
