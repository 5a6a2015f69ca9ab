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
//    still connected and again once it has closed;
//  - reads of rows with a text column: a read by key outside a save beside
//    the same read inside one open transaction (pages the engine fetched,
//    time, transactions started, per read); the oldest snapshot against the
//    next transaction while a grid of 5,000 rows with texts stays open,
//    scrolled halfway, and another workstation commits 1,000 times; and
//    20,000 reads against another workstation saving the same texts flat
//    out, with the errors and the texts of another row they gave.
#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsEsquema.h"
#include "ClsProcedimento.h"
#include "ClsTransacaoLogica.h"
#include "ServidorFirebird.h"
#include "MedidaIsql.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntOrigemDados.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QModelIndex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <ibase.h>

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

// On a Firebird server of its own when one is installed (several
// workstations), otherwise on the embedded engine, saying why. False when
// the server did not start (the reason printed).
bool RelatarColetaDeLixo()
{
    TDatabaseAccess::Destruir();
    const QString arquivo = QFileInfo(g_banco).absolutePath() + "/bench_coleta.fdb";
    QFile::copy(g_banco, arquivo);
    TServidorFirebird servidor;
    const bool noServidor = ServidorFirebird::Disponivel();
    if (!noServidor) {
        printf("\n%s: coleta de lixo medida através do motor embutido.\n",
               qPrintable(ServidorFirebird::MotivoIndisponivel()));
    } else if (!servidor.Iniciar(arquivo)) {
        fprintf(stderr, "\nServidor Firebird não iniciado: %s\n", qPrintable(servidor.Erro()));
        return false;
    }
    const QString banco = noServidor ? servidor.Remoto(arquivo) : arquivo;
    const QString senha = noServidor ? ServidorFirebird::SenhaSysdba() : QString();
    if (!TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", senha)) {
        fprintf(stderr, "\nSem conexão a %s: coleta de lixo não medida.\n", qPrintable(banco));
        return false;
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
    return true;
}
// Reads of rows with a text column (a blob), on a database of their own.
namespace Textos {
constexpr int kAlunos = 10;
constexpr int kLinhasGrade = 5000;
QString g_arquivo;

TBancoDados* Programa()
{
    return TDatabaseAccess::Instancia()->Database();
}

void Preparar()
{
    g_arquivo = QFileInfo(g_banco).absolutePath() + "/bench_textos.fdb";
    QFile::copy(g_banco, g_arquivo);
    TDatabaseAccess::Destruir();
    TDatabaseAccess::Create()->Conectar(g_arquivo, "SYSDBA", "WIN1252", "");
    TBancoDados* banco = Programa();
    banco->ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO TABALUNO (CODIGOALUNO, "
        "NOME, OBSERVACAO) VALUES (:I, 'ALUNO ' || :I, 'NOTA ORIGINAL ' || :I); I = I + 1; END END")
                                .arg(kAlunos));
    banco->ExecutarImediato("CREATE TABLE BENCHTEXTOS (ID INTEGER PRIMARY KEY, NOME VARCHAR(60), OBS BLOB SUB_TYPE TEXT)");
    banco->Confirmar();
    banco->ExecutarImediato(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                           "INSERT INTO BENCHTEXTOS VALUES (:I, 'LINHA ' || :I, 'TEXTO ' || :I); "
                                           "I = I + 1; END END")
                                .arg(kLinhasGrade));
    banco->Confirmar();
}

// The program goes back to its event loop: what one user action read ends.
void VoltarAoLaco()
{
    QCoreApplication::processEvents();
}

// A text read with the row of key `chave` is that row's: it ends with the key.
bool DaLinha(const QVariant& texto, qint64 chave)
{
    return texto.toString().endsWith(QStringLiteral(" %1").arg(chave));
}

struct TCusto {
    double Paginas = 0;         // per read
    double Microssegundos = 0;  // per read, the median of the rounds
    double Transacoes = 0;      // started per read
};

// Where a read runs: inside one open transaction, outside a save with all
// the round's reads one user action, or each read a user action of its own
// (the program goes back to its event loop after it, its time not counted).
enum class EnOnde { Transacao, UmaAcao, CadaLeitura };

// The three side by side: each round measures `vezes` reads in each, in
// turn, so that what else the machine does weighs on all three alike.
std::array<TCusto, 3> Medir(const std::function<void()>& ler, int vezes)
{
    TBancoDados* banco = Programa();
    for (int i = 0; i < vezes; ++i)
        ler();
    VoltarAoLaco();
    constexpr int kRodadas = 9;
    std::array<QList<double>, 3> tempos;
    std::array<qint64, 3> paginas{}, transacoes{};
    for (int r = 0; r < kRodadas; ++r) {
        for (const EnOnde onde : {EnOnde::Transacao, EnOnde::UmaAcao, EnOnde::CadaLeitura}) {
            const auto i = size_t(onde);
            std::unique_ptr<TTransacaoLogica> transacao;
            if (onde == EnOnde::Transacao)
                transacao = std::make_unique<TTransacaoLogica>("Leitura");
            const TBancoDados::TFigurasMotor antes = banco->FigurasMotor();
            qint64 ns = 0;
            QElapsedTimer relogio;
            relogio.start();
            for (int v = 0; v < vezes; ++v) {
                if (onde == EnOnde::CadaLeitura) {
                    relogio.restart();
                    ler();
                    ns += relogio.nsecsElapsed();
                    VoltarAoLaco();
                } else {
                    ler();
                }
            }
            if (onde != EnOnde::CadaLeitura)
                ns = relogio.nsecsElapsed();
            const TBancoDados::TFigurasMotor depois = banco->FigurasMotor();
            if (transacao)
                transacao->Cancelar();
            VoltarAoLaco();
            tempos[i] << double(ns) / 1000.0 / vezes;
            paginas[i] += depois.PaginasLidas - antes.PaginasLidas;
            transacoes[i] += depois.ProximaTransacao - antes.ProximaTransacao;
        }
    }
    std::array<TCusto, 3> custos;
    for (size_t i = 0; i < custos.size(); ++i) {
        std::sort(tempos[i].begin(), tempos[i].end());
        custos[i] = {double(paginas[i]) / (kRodadas * vezes), tempos[i][kRodadas / 2],
                     double(transacoes[i]) / (kRodadas * vezes)};
    }
    return custos;
}

void RelatarLeituraPorChave()
{
    TBancoDados* banco = Programa();
    constexpr int kVezes = 100;
    TComandoSQL comTexto(banco);
    comTexto.SetSQL("SELECT CODIGOALUNO, NOME, OBSERVACAO FROM TABALUNO WHERE CODIGOALUNO = :C");
    TComandoSQL semTexto(banco);
    semTexto.SetSQL("SELECT CODIGOALUNO, NOME FROM TABALUNO WHERE CODIGOALUNO = :C");
    TProcedimento cadastro(banco, "PROCRECUPERARALUNO");
    const auto porChave = [](TComandoSQL& c) {
        return [&c] {
            c.SetParametro("C", 3);
            c.Executar();
            if (c.Eof())
                qFatal("aluno 3 não lido");
        };
    };
    const auto doCadastro = [&] {
        cadastro.SetParametro("INCODIGOALUNO", 3);
        cadastro.Executar();
        if (!DaLinha(cadastro.Campo("OUTOBSERVACAO"), 3))
            qFatal("observação do aluno 3 não lida");
    };
    const struct {
        const char* Leitura;
        std::function<void()> Ler;
    } leituras[] = {
        {"SELECT por chave com o texto", porChave(comTexto)},
        {"SELECT por chave sem o texto", porChave(semTexto)},
        {"PROCRECUPERARALUNO (cadastro)", doCadastro},
    };
    printf("\nLeitura de um aluno por chave, %d leituras por rodada (mediana de 9 rodadas):\n", kVezes);
    printf("%-32s %-34s %10s %12s %12s\n", "", "", "páginas", "µs", "transações");
    for (const auto& leitura : leituras) {
        const std::array<TCusto, 3> custos = Medir(leitura.Ler, kVezes);
        const TCusto& dentro = custos[size_t(EnOnde::Transacao)];
        const TCusto& fora = custos[size_t(EnOnde::UmaAcao)];
        const TCusto& porAcao = custos[size_t(EnOnde::CadaLeitura)];
        const auto linha = [&](const char* onde, const TCusto& c, bool razao) {
            printf("%-32s %-34s %10.1f %12.2f %12.2f", leitura.Leitura, onde, c.Paginas, c.Microssegundos,
                   c.Transacoes);
            if (razao)
                printf("   (%.2f× páginas, %.2f× tempo)", c.Paginas / std::max(dentro.Paginas, 1e-9),
                       c.Microssegundos / std::max(dentro.Microssegundos, 1e-9));
            printf("\n");
        };
        linha("numa transação aberta", dentro, false);
        linha("fora de uma gravação", fora, true);
        linha("fora de uma gravação, uma por ação", porAcao, true);
    }
    fflush(stdout);
}

// Another workstation on the file: runs `salvar` and commits, over and over
// until told to stop (or `vezes` times), in a thread of its own.
class TOutraEstacao {
public:
    TOutraEstacao(const QString& sql, int vezes = -1)
        : m_thread([this, sql, vezes] {
              TBancoDados banco;
              banco.Conectar(g_arquivo, "SYSDBA", "", "WIN1252");
              TComandoSQL salvar(&banco);
              salvar.SetSQL(sql);
              for (int i = 0; !m_parar.load() && (vezes < 0 || i < vezes); ++i) {
                  salvar.SetParametro("N", i);
                  salvar.Executar();
                  banco.Confirmar();
                  ++m_salvas;
              }
              m_figuras = banco.FigurasMotor();
          })
    {
    }
    // Stops (or waits for the last save) and answers how many were committed.
    int Parar()
    {
        m_parar = true;
        return Esperar();
    }
    int Esperar()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_salvas.load();
    }
    int Salvas() const { return m_salvas.load(); }
    // As the other workstation saw the database after its last save.
    const TBancoDados::TFigurasMotor& Figuras() const { return m_figuras; }

private:
    std::atomic<bool> m_parar{false};
    std::atomic<int> m_salvas{0};
    TBancoDados::TFigurasMotor m_figuras;
    std::thread m_thread;
};

void RelatarGradeAberta()
{
    TDataAccess da;
    da.CriaOrigemDados(0, "BENCHTEXTOS", "ID", "", "SELECT ID, NOME, OBS FROM BENCHTEXTOS");
    TConjuntoDados* grade = da.OrigemDados(0)->ClientDataSet();
    VoltarAoLaco();
    // Scrolled as a grid is, a packet at a time, each scroll a user action.
    while (grade->rowCount() < kLinhasGrade / 2 && grade->canFetchMore(QModelIndex())) {
        grade->fetchMore(QModelIndex());
        VoltarAoLaco();
    }
    const int rolada = grade->rowCount();
    TOutraEstacao outra(QStringLiteral("UPDATE BENCHTEXTOS SET OBS = 'TEXTO SALVO ' || :N || ' ' || ID "
                                       "WHERE ID = MOD(CAST(:N AS INTEGER) * 5, %1)")
                            .arg(kLinhasGrade),
                        1000);
    const int salvas = outra.Esperar();
    const TBancoDados::TFigurasMotor f = outra.Figuras();
    // Scrolled to its end afterwards: every row once, each with its text.
    grade->BuscarTodos();
    QSet<qint64> chaves;
    int alheios = 0;
    for (int l = 0; l < grade->rowCount(); ++l) {
        const qint64 chave = grade->Valor(l, "ID").toLongLong();
        chaves.insert(chave);
        alheios += DaLinha(grade->Valor(l, "OBS"), chave) ? 0 : 1;
    }
    printf("\nGrade de %d linhas com texto aberta, rolada até a linha %d, enquanto outra estação confirma %d vezes:\n",
           kLinhasGrade, rolada, salvas);
    printf("%18s %16s %17s %10s %10s\n", "Oldest active", "Oldest snapshot", "Next transaction", "intervalo",
           "(ativa)");
    printf("%18lld %16lld %17lld %10lld %10lld\n", f.MaisAntigaAtiva, f.SnapshotMaisAntigo, f.ProximaTransacao,
           f.ProximaTransacao - f.SnapshotMaisAntigo, f.ProximaTransacao - f.MaisAntigaAtiva);
    printf("Rolada até o fim depois: %lld linhas, %lld distintas, %d com texto de outra linha.\n",
           qint64(grade->rowCount()), qint64(chaves.size()), alheios);
    fflush(stdout);
}

void RelatarLeiturasConcorrentes()
{
    constexpr int kLeituras = 20000;
    TBancoDados* banco = Programa();
    TProcedimento cadastro(banco, "PROCRECUPERARALUNO");
    TComandoSQL porChave(banco);
    porChave.SetSQL("SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO WHERE CODIGOALUNO = :C");
    TComandoSQL todos(banco);
    todos.SetSQL("SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO ORDER BY CODIGOALUNO");
    TDataAccess da;
    da.CriaOrigemDados(0, "ALUNOS", "CODIGOALUNO", "", "SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO");
    TOrigemDados* grade = da.OrigemDados(0);
    int blobNaoEncontrado = 0, outrosErros = 0, alheios = 0, lidas = 0;
    QString primeiroErro;
    TOutraEstacao outra(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'NOTA SALVA ' || :N || ' ' || CODIGOALUNO"));
    while (outra.Salvas() == 0)
        QThread::msleep(1);
    QElapsedTimer relogio;
    relogio.start();
    // Five kinds of read in turn, each a user action (the event loop runs
    // after it); every third action reads twice.
    for (int i = 0; lidas < kLeituras; ++i) {
        const qint64 chave = 1 + i % kAlunos;
        const int acoes = i % 3 == 0 ? 2 : 1;
        for (int a = 0; a < acoes && lidas < kLeituras; ++a, ++lidas) {
            try {
                switch ((i + a) % 4) {
                case 0:
                    cadastro.SetParametro("INCODIGOALUNO", chave);
                    cadastro.Executar();
                    alheios += DaLinha(cadastro.Campo("OUTOBSERVACAO"), chave) ? 0 : 1;
                    break;
                case 1:
                    porChave.SetParametro("C", chave);
                    porChave.Executar();
                    alheios += DaLinha(porChave.Campo("OBSERVACAO"), chave) ? 0 : 1;
                    break;
                case 2:
                    for (todos.Executar(); !todos.Eof(); todos.Proximo())
                        alheios += DaLinha(todos.Campo("OBSERVACAO"), todos.Campo("CODIGOALUNO").toLongLong()) ? 0 : 1;
                    break;
                default: {
                    // The grid's refresh, as an event starts it.
                    grade->Atualiza();
                    const TConjuntoDados* linhas = grade->ClientDataSet();
                    if (linhas->rowCount() != kAlunos)
                        ++outrosErros;
                    for (int l = 0; l < linhas->rowCount(); ++l)
                        alheios +=
                            DaLinha(linhas->Valor(l, "OBSERVACAO"), linhas->Valor(l, "CODIGOALUNO").toLongLong()) ? 0
                                                                                                                  : 1;
                    break;
                }
                }
            } catch (const EErroBanco& e) {
                if (e.MensagemOriginal().contains("BLOB not found", Qt::CaseInsensitive) ||
                    e.PossuiCodigo(isc_bad_segstr_id))
                    ++blobNaoEncontrado;
                else
                    ++outrosErros;
                if (primeiroErro.isEmpty())
                    primeiroErro = e.MensagemOriginal();
            }
        }
        VoltarAoLaco();
    }
    const int salvas = outra.Parar();
    printf("\n%d leituras com texto (cadastro, SELECT por chave, os %d alunos, a grade dos alunos) em %.1f s, contra "
           "%d gravações de outra estação:\n",
           lidas, kAlunos, relogio.elapsed() / 1000.0, salvas);
    printf("\"BLOB not found\": %d   outros erros: %d   textos de outra linha: %d%s%s\n", blobNaoEncontrado,
           outrosErros, alheios, primeiroErro.isEmpty() ? "" : "   primeiro erro: ", qPrintable(primeiroErro));
    fflush(stdout);
}

void Relatar()
{
    Preparar();
    RelatarLeituraPorChave();
    RelatarGradeAberta();
    RelatarLeiturasConcorrentes();
}
}  // namespace Textos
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
    Textos::Relatar();
    return RelatarColetaDeLixo() ? 0 : 1;
}
