// Measures the database layer against the tools that come with Firebird:
//  - a data source over 50,000 rows: time to the first packet and to all rows,
//    next to isql-fb fetching the same query in one session (the query run
//    several times inside one isql-fb process, the time of a process that
//    only starts and attaches subtracted);
//  - the time from a POST_EVENT on one attachment to the refreshed data source
//    on another;
//  - garbage collection after 10,000 saves and a row updated 2,000 times in
//    one session with a grid open: the oldest snapshot against the next
//    transaction and the row's record versions (gstat), with the program
//    still connected and again once it has closed.
#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsTransacaoLogica.h"
#include "ServidorFirebird.h"
#include "MedidaIsql.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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
    // What is measured is the program's work, not the disk's: commits do not
    // wait for it.
    ServidorFirebird::SemEscritaForcada(g_banco);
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

// Per query: (one process running it kConsultasIsql times - one process that
// only starts and attaches) / kConsultasIsql.
void BM_IsqlTodas(benchmark::State& estado)
{
    constexpr int kConsultasIsql = 5;
    QByteArray consultas;
    for (int i = 0; i < kConsultasIsql; ++i)
        consultas += QByteArray(kConsulta) + ";\n";
    MedidaIsql::Medir(estado, g_copiaIsql, consultas, kConsultasIsql);
}

void BM_EventoAteGradeAtualizada(benchmark::State& estado)
{
    Conectar();
    TDataAccess da;
    da.CriaOrigemDados(0, "ACOES", "CODIGOACAO DESC", "", "SELECT * FROM VISACOES");
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    TBancoDados outro;
    outro.Conectar(g_banco, "SYSDBA", "", "WIN1252");
    // Every refresh re-runs the query once: one reset of the grid's model.
    int recargas = 0;
    QObject::connect(dados, &QAbstractItemModel::modelReset, [&] { ++recargas; });
    for (auto _ : estado) {
        const int antes = recargas;
        outro.ExecutarImediato("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'BENCH')");
        outro.Confirmar();
        QDeadlineTimer prazo(5000);
        while (recargas == antes && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (recargas == antes)
            estado.SkipWithError("evento não chegou");
    }
}

struct TFigurasColeta {
    qint64 Snapshot = -1;
    qint64 Proxima = -1;
    qint64 Versoes = -1;
};

// Another workstation reads the updated row (its scan collects what it may),
// then gstat reads the header and the table. With the embedded engine the
// program holds the file alone and gstat cannot read the table meanwhile.
TFigurasColeta LerColeta(const QString& banco, const QString& senha)
{
    {
        TBancoDados outro;
        outro.Conectar(banco, "SYSDBA", senha, "WIN1252");
        TComandoSQL leitura(&outro);
        leitura.SetSQL("SELECT N FROM BENCHVERSOES");
        leitura.Executar();
    }
    TFigurasColeta f;
    f.Snapshot = ServidorFirebird::Gstat(banco, {"-h"}, "Oldest snapshot");
    f.Proxima = ServidorFirebird::Gstat(banco, {"-h"}, "Next transaction");
    f.Versoes = ServidorFirebird::Gstat(banco, {"-r", "-t", "BENCHVERSOES"}, "total versions");
    return f;
}

// On a Firebird server started here when one is installed (several
// workstations), otherwise on the embedded engine.
void RelatarColetaDeLixo()
{
    TDatabaseAccess::Destruir();
    const QString arquivo = QFileInfo(g_banco).absolutePath() + "/bench_coleta.fdb";
    QFile::copy(g_banco, arquivo);
    TServidorFirebird servidor;
    const bool noServidor = ServidorFirebird::Disponivel() && servidor.Iniciar(arquivo);
    const QString banco = noServidor ? "localhost:" + arquivo : arquivo;
    const QString senha = noServidor ? ServidorFirebird::SenhaSysdba() : QString();
    if (!TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", senha)) {
        printf("\nSem conexão a %s: coleta de lixo não medida.\n", qPrintable(banco));
        return;
    }
    TBancoDados* conexao = TDatabaseAccess::Instancia()->Database();
    conexao->ExecutarImediato("CREATE TABLE BENCHVERSOES (ID INTEGER PRIMARY KEY, N INTEGER)");
    conexao->Confirmar();
    conexao->ExecutarImediato("INSERT INTO BENCHVERSOES VALUES (1, 0)");
    conexao->Confirmar();
    TFigurasColeta aberto;
    {
        TDataAccess da;
        // A grid left open through the session, its cursor still open.
        da.CriaOrigemDados(0, "BENCH", "", "", kConsulta);
        auto gravacao = da.NovoProcedimento("PROCPERSISTIRACAO");
        for (int i = 0; i < 10000; ++i) {
            TTransacaoLogica transacao("ACOES");
            gravacao->SetParametro("INACAO", QStringLiteral("gravação %1").arg(i));
            gravacao->Executar();
            transacao.Confirmar();
        }
        TComandoSQL atualiza(conexao);
        atualiza.SetSQL("UPDATE BENCHVERSOES SET N = N + 1 WHERE ID = 1");
        for (int i = 0; i < 2000; ++i) {
            TTransacaoLogica transacao("Contador");
            atualiza.Executar();
            transacao.Confirmar();
        }
        aberto = LerColeta(banco, senha);
    }
    TDatabaseAccess::Destruir();
    const TFigurasColeta fechado = LerColeta(banco, senha);
    printf("\nApós 10.000 gravações e 2.000 alterações de uma linha numa sessão com uma grade aberta (%s):\n",
           noServidor ? "servidor Firebird" : "motor embutido");
    printf("%-20s %16s %17s %10s %17s\n", "", "Oldest snapshot", "Next transaction", "intervalo", "versões da linha");
    const auto linha = [](const char* quando, const TFigurasColeta& f) {
        const QString versoes = f.Versoes < 0 ? QStringLiteral("n/d") : QString::number(f.Versoes);
        printf("%-20s %16lld %17lld %10lld %17s\n", quando, f.Snapshot, f.Proxima, f.Proxima - f.Snapshot,
               qPrintable(versoes));
    };
    linha("programa aberto", aberto);
    linha("programa fechado", fechado);
}
}

BENCHMARK(BM_OrigemDadosPrimeiras50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrigemDadosTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IsqlTodas)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_EventoAteGradeAtualizada)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    RelatarColetaDeLixo();
    return 0;
}
