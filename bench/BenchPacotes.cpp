// What each packet of a grid or a search costs the engine, read from its
// monitoring tables (pages fetched, records read) through a second
// connection:
//  - the student search and the series search fetched to the end at 10,000
//    and 50,000 rows, beside one plain read of the same query: goal within
//    3x its record reads;
//  - the student grid sorted by each column given (default: a unique
//    indexed one, names, a date of few values, one value in every row,
//    twenty schools), scrolled packet by packet: the 100th packet's pages
//    against the first's (goal within 2x) and the first 100 packets' pages
//    and time.
// velkor_bench_pacotes [COLUNA ...] (with columns named, the grid only)
// velkor_bench_pacotes --todas: the student grid only, sorted by every
//    column it shows (each a sortable column: its title's menu orders by
//    it), both ways; a line per order (with the costliest packet after the
//    first, and the statements run), marked where the 100th packet costs
//    more than 2x the first.
// --eventos: the event loop runs between two packets of the grid, as when
//    she scrolls by hand (the unit of reading ends there: see
//    TBancoDados::TransacaoDeLeitura).
// VELKOR_BENCH_SERVIDOR=1 measures through a Firebird server of its own (or
// the one VELKOR_BENCH_FIREBIRD names, see ServidorFirebird.h) instead of
// the embedded engine.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsEsquema.h"
#include "ClsOrdenacao.h"
#include "NxqListaColunas.h"
#include "NxqOrigemConsulta.h"
#include "ServidorFirebird.h"
#include "UntCaminhos.h"
#include "UntColunasAlunos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"
#include "UntLGSeries.h"
#include "UntOrigemDados.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kEscolas = 20;
constexpr int kPacotes = 100;

// Through a server of its own (VELKOR_BENCH_SERVIDOR=1) or the embedded
// engine: the path and password each connection takes.
TServidorFirebird* g_servidor = nullptr;

QString Caminho(const QString& arquivo)
{
    return g_servidor ? g_servidor->Remoto(arquivo) : arquivo;
}

QString Senha()
{
    return g_servidor ? ServidorFirebird::SenhaSysdba() : QString();
}

// The program's connection to the database just made (the server opens it
// first: the seeding's embedded attachment is closed by then).
void Conectar(const QString& arquivo)
{
    if (g_servidor && !g_servidor->Iniciar(arquivo)) {
        std::fprintf(stderr, "Servidor Firebird não iniciado: %s\n", qPrintable(g_servidor->Erro()));
        std::exit(1);
    }
    TDatabaseAccess::Create()->Conectar(Caminho(arquivo), "SYSDBA", "WIN1252", Senha());
}

void Executar(TBancoDados& banco, const QString& sql)
{
    banco.ExecutarImediato(sql);
    banco.Confirmar();
}

// `alunos` students in twenty schools' classes of one course, all enrolled
// (the grid's "Curso" holds one value), names spread over the alphabet;
// the course offered by every school with `series` series (a row of the
// series search per series and school).
void Preparar(const QString& arquivo, int alunos, int series)
{
    Esquema::CriarBanco(arquivo, CaminhoEsquema());
    TBancoDados b;
    b.Conectar(arquivo, "SYSDBA", "", "WIN1252");
    Executar(b, "INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO) VALUES ('2026', 'ANO LETIVO')");
    Executar(b, "INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) SELECT 'FUNDAMENTAL', MAX(CODIGOCALENDARIO) FROM "
                "TABCALENDARIOS");
    Executar(b, QStringLiteral("EXECUTE BLOCK AS DECLARE S INTEGER = 1; BEGIN WHILE (S <= %1) DO BEGIN "
                               "INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) SELECT MAX(CODIGOCURSO), :S, "
                               "'SÉRIE ' || :S FROM TABCURSO; S = S + 1; END END")
                    .arg(series / kEscolas));
    Executar(b, QStringLiteral("EXECUTE BLOCK AS DECLARE E INTEGER = 0; DECLARE T INTEGER; DECLARE C INTEGER; BEGIN "
                               "WHILE (E < %1) DO BEGIN "
                               "INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA ' || :E) RETURNING CODIGOESCOLA INTO :C; "
                               "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) SELECT :C, MAX(CODIGOCURSO) "
                               "FROM TABCURSO; T = 0; WHILE (T < 25) DO BEGIN "
                               "INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) SELECT :C, "
                               "MIN(CODIGOSERIE), 'TURMA ' || :T, 'MATUTINO' FROM TABSERIE; T = T + 1; END "
                               "E = E + 1; END END")
                    .arg(kEscolas));
    Executar(b, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE A BIGINT; DECLARE T INTEGER; DECLARE N INTEGER; "
                    "BEGIN SELECT COUNT(*) FROM TABTURMA INTO :N; WHILE (I < %1) DO BEGIN "
                    "SELECT MIN(CODIGOTURMA) + MOD(:I, :N) FROM TABTURMA INTO :T; "
                    "INSERT INTO TABALUNO (NOME, NOMEAFETIVO, DATANASCIMENTO, CODIGOTURMA, MATRICULADO, "
                    "RESULTADOFINAL) VALUES (ASCII_CHAR(65 + MOD(:I * 7, 26)) || 'LUNO ' || :I, "
                    "IIF(MOD(:I, 10) = 0, 'AFETIVO ' || :I, NULL), DATEADD(MOD(:I, 300) DAY TO DATE '2015-01-01'), "
                    ":T, 'SIM', 'CURSANDO') RETURNING CODIGOALUNO INTO :A; "
                    "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, "
                    "'MATRICULADO'); I = I + 1; END END")
                    .arg(alunos));
}

// The pages and records the program's connection has made the engine read so
// far, through another connection (a new snapshot of the monitoring tables
// each time).
struct TCusto {
    qint64 Paginas = 0;
    qint64 Registros = 0;
};

class TMonitor {
public:
    explicit TMonitor(const QString& arquivo) : m_arquivo(arquivo)
    {
        TComandoSQL anexo(TDatabaseAccess::Instancia()->Database());
        anexo.SetSQL(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        anexo.Executar();
        m_anexo = anexo.Valor(0).toLongLong();
        anexo.Fechar();
    }
    // A connection of its own each time: the monitoring tables keep one
    // snapshot for as long as a transaction reads them.
    TCusto Agora()
    {
        TBancoDados banco;
        banco.Conectar(Caminho(m_arquivo), "SYSDBA", Senha(), "WIN1252");
        TComandoSQL c(&banco);
        c.SetSQL(QStringLiteral("SELECT I.MON$PAGE_FETCHES, R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM "
                                "MON$ATTACHMENTS A JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID JOIN "
                                "MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = :A"));
        c.SetParametro(QStringLiteral("A"), m_anexo);
        c.Executar();
        const TCusto custo{c.Valor(0).toLongLong(), c.Valor(1).toLongLong()};
        c.Fechar();
        return custo;
    }

private:
    QString m_arquivo;
    qint64 m_anexo = 0;
};

TCusto Menos(const TCusto& depois, const TCusto& antes)
{
    return {depois.Paginas - antes.Paginas, depois.Registros - antes.Registros};
}

// The records one plain read of the data source's whole query costs.
qint64 LeituraSimples(TMonitor& monitor, TOrigemDados& origem)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(origem.TextoSQL());
    c.SetParametros(origem.Parametros());
    const TCusto antes = monitor.Agora();
    for (c.Executar(); !c.Eof(); c.Proximo()) {
    }
    c.Fechar();
    return Menos(monitor.Agora(), antes).Registros;
}

void MedirBusca(TMonitor& monitor, const char* nome, TOrigemDados* origem)
{
    if (!origem) {
        std::printf("  %-22s sem origem\n", nome);
        return;
    }
    TConjuntoDados* dados = origem->ClientDataSet();
    const qint64 simples = LeituraSimples(monitor, *origem);
    QElapsedTimer t;
    const TCusto antes = monitor.Agora();
    t.start();
    origem->Atualiza();
    dados->BuscarTodos();
    const double ms = t.nsecsElapsed() / 1e6;
    const TCusto custo = Menos(monitor.Agora(), antes);
    std::printf("  %-22s %7d linhas %10lld registros (leitura simples %lld: %.2fx, meta <= 3x) %8.1f ms, "
                "%d leituras desde o início\n",
                nome, dados->rowCount(), static_cast<long long>(custo.Registros), static_cast<long long>(simples),
                simples > 0 ? double(custo.Registros) / double(simples) : 0.0, ms, dados->LeiturasDoInicio());
}

void MedirBuscas(const QString& pasta, int alunos, int series)
{
    const QString arquivo = pasta + QStringLiteral("/buscas%1.fdb").arg(alunos);
    Preparar(arquivo, alunos, series);
    Conectar(arquivo);
    {
        TMonitor monitor(arquivo);
        std::printf("\nbuscas até o fim, %d alunos, %d linhas de séries\n", alunos, series);
        TLGAlunos* logicaAlunos = TLGAlunos::Criar();
        MedirBusca(monitor, "alunos", logicaAlunos->PrepararBusca(false));
        TLGAlunos::Liberar();
        TLGSeries* logicaSeries = TLGSeries::Criar();
        MedirBusca(monitor, "séries", logicaSeries->CriarOrigemLocalizarSeries(1, 0, QStringLiteral("LOCALIZARSERIES")));
        TLGSeries::Liberar();
    }
    TDatabaseAccess::Destruir();
}

// A column of the grid to sort by: the title users see and its field.
struct TColunaOrdem {
    QString Titulo;
    QString Campo;
};

// `eventos`: the event loop runs between packets, as when she scrolls by
// hand; the unit of reading the rows with texts were read in ends there,
// and with it any cursor still open.
void MedirGrade(const QString& pasta, const QList<TColunaOrdem>& colunas, bool eventos)
{
    const QString arquivo = pasta + QStringLiteral("/grade.fdb");
    constexpr int kAlunos = 50000;
    Preparar(arquivo, kAlunos, kEscolas);
    Conectar(arquivo);
    int acima = 0;
    {
        TMonitor monitor(arquivo);
        std::printf("\ngrade de %d alunos, pacote a pacote (%d pacotes%s)\n", kAlunos, kPacotes,
                    eventos ? ", o laço de eventos entre eles" : "");
        std::printf("  %-40s %10s %10s %8s %10s %12s %10s %s\n", "ordem", "1º pacote", "100º", "razão", "pior",
                    "100 pacotes", "tempo", "(páginas; meta: 100º <= 2x o 1º)");
        for (const TColunaOrdem& coluna : colunas) {
            for (const bool crescente : {true, false}) {
                TDataAccess dados;
                TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
                const qint64 comandos = banco->QuantidadeExecucoes();
                const TCusto antes = monitor.Agora();
                QElapsedTimer t;
                t.start();
                TOrigemDados* origem = OrigemConsulta::Criar(dados, 0, "ALUNOS", "SELECT * FROM VISALUNOS",
                                                             TOrdenacao::PorCampo(coluna.Campo, crescente),
                                                             "CODIGOALUNO");
                TConjuntoDados* conjunto = origem->ClientDataSet();
                const TCusto primeiro = Menos(monitor.Agora(), antes);
                TCusto ultimo;
                qint64 pior = 0;  // the costliest packet after the first
                for (int pacote = 2; pacote <= kPacotes && conjunto->canFetchMore(QModelIndex()); ++pacote) {
                    if (eventos)
                        QCoreApplication::processEvents();
                    const TCusto inicio = monitor.Agora();
                    conjunto->fetchMore(QModelIndex());
                    ultimo = Menos(monitor.Agora(), inicio);
                    pior = std::max(pior, ultimo.Paginas);
                }
                const double ms = t.nsecsElapsed() / 1e6;
                const TCusto total = Menos(monitor.Agora(), antes);
                const double razao = primeiro.Paginas > 0 ? double(ultimo.Paginas) / double(primeiro.Paginas) : 0.0;
                const bool foraDaMeta = razao > 2.0;
                acima += foraDaMeta ? 1 : 0;
                std::printf("  %s %10lld %10lld %7.2fx %10lld %12lld %8.0f ms  %d linhas, %lld comandos%s%s\n",
                            (coluna.Titulo + (crescente ? QStringLiteral(" ↑") : QStringLiteral(" ↓")))
                                .leftJustified(40)
                                .toUtf8()
                                .constData(),
                            static_cast<long long>(primeiro.Paginas), static_cast<long long>(ultimo.Paginas), razao,
                            static_cast<long long>(pior),
                            static_cast<long long>(total.Paginas), ms, conjunto->rowCount(),
                            static_cast<long long>(banco->QuantidadeExecucoes() - comandos),
                            conjunto->LeiturasDoInicio() ? " (lida desde o início)" : "",
                            foraDaMeta ? "  ACIMA DE 2x" : "");
            }
        }
    }
    std::printf("  %d de %lld ordens acima de 2x\n", acima, static_cast<long long>(colunas.size()) * 2);
    TDatabaseAccess::Destruir();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each line as it is measured, even into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    TServidorFirebird servidor;
    if (qgetenv("VELKOR_BENCH_SERVIDOR") == "1")
        g_servidor = &servidor;
    std::printf("através do %s\n", g_servidor ? "servidor Firebird" : "motor embutido");
    QTemporaryDir pasta;
    const TListaColunas lista(DeclaracaoConsultaAlunos().Colunas);
    QList<TColunaOrdem> colunas;
    bool todas = false;
    bool eventos = false;
    for (int i = 1; i < argc; ++i) {
        const QString argumento = QString::fromUtf8(argv[i]);
        if (argumento == QStringLiteral("--todas"))
            todas = true;
        else if (argumento == QStringLiteral("--eventos"))
            eventos = true;
        else if (const TColunaGrade* coluna = lista.ColunaPorTitulo(argumento); coluna && coluna->Titulo == argumento)
            colunas.append({coluna->Titulo, coluna->Campo});
        else {
            std::fprintf(stderr, "A grade de alunos não tem a coluna \"%s\"\n", argv[i]);
            return 1;
        }
    }
    if (todas) {
        colunas.clear();
        for (const TColunaGrade& coluna : lista.Colunas())
            colunas.append({coluna.Titulo, coluna.Campo});
    } else if (colunas.isEmpty()) {
        for (const char* titulo : {"Código", "Nome", "Data de nascimento", "Curso", "Escola"})
            colunas.append({QString::fromUtf8(titulo), lista.ColunaPorTitulo(QString::fromUtf8(titulo))->Campo});
        MedirBuscas(pasta.path(), 10000, 10000);
        MedirBuscas(pasta.path(), 50000, 50000);
    }
    MedirGrade(pasta.path(), colunas, eventos);
    return 0;
}
