// A municipal network on one Firebird server (200 schools, 2,000 classes,
// 50,000 students with their class links, grades of 10,000 students), read
// as the program reads it, each figure beside a plain read in the same run
// and with the pages the server fetched for it (the attachment's own
// counters: a figure a shared, loaded machine does not blur):
//  - the class list of a 40-class school (the class grid's view) against a
//    plain read of its classes, with the index statistics of a database
//    made empty and once they are taken;
//  - the student grid's first 50 rows (the program's grid data source), in
//    the view's order and by name, against the same statement through a
//    plain prepared statement in this process (k runs) and a plain read of
//    the same 50 students' rows;
//  - the resident memory of the whole open student grid against the UTF-8
//    text of the values it holds;
//  - 20 workstations (processes) showing the whole student grid by name:
//    the time from a commit to the last of them right (p50, p99), the
//    server's processor time per commit, refreshes lost, and refreshes
//    failed while commits change students' observations back to back; the
//    workstations end on SIGTERM as the program does;
//  - the network's 400 workstations in this process (two for each school):
//    each its own attachment listening to "ALUNOS", holding the student grid
//    filtered by its school as the query window filters it, with the grid's
//    change read; the server's processor time per commit and the time until
//    every grid has dealt with the commit (the school's two right).
// Each commit is a secretary's: one student's observation, a student of any
// school (one commit in ten a student the whole grid shows; in the school
// part, any student of the school, shown or not). A grid is right when its
// first rows are those of a fresh read (the first rows by name, kept beside
// the commits and read afresh at the end): a refresh that was wrongly
// skipped leaves it wrong, and counts as lost.
// velkor_bench_rede [commits one at a time (200)] [students (50000)] [workstations (20)]
//                   [commits back to back (1000)] [attachments of the network (400)]
// VELKOR_BENCH_REDE=<file> keeps the network (see main; a kept network is
// brought up to the program's schema first);
// VELKOR_BENCH_SO_ESTACOES=1 measures the workstations only;
// VELKOR_BENCH_GRADE=<SELECT> gives the workstations another grid query.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsEsquema.h"
#include "ClsSinais.h"
#include "NxqCondicao.h"
#include "NxqFiltro.h"
#include "ServidorFirebird.h"
#include "UntCaminhos.h"
#include "UntLGAlunos.h"
#include "UntOrigemDados.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>
#include <map>
#include <memory>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace {

constexpr int kRepeticoes = 7;

qint64 AgoraNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// CPU time of this process (all its threads).
qint64 CpuNs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double Mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double Percentil(QList<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size())))];
}

// The network: school 1 has 40 classes of 25 students; the other schools
// share the remaining students in classes of 25. Every student has two rows
// in its class (enrolled, re-enrolled) and, after the first class, two in
// the class before (enrolled, transferred); one in ten is in an AEE and a
// complementary class; the first 10,000 have 12 disciplines x 4 periods of
// grades.
void Semear(TBancoDados& banco, int alunos, int escolas)
{
    const int porEscola = std::max(25, (alunos - 1000) / std::max(1, escolas - 1));
    banco.ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS "
        "DECLARE E INTEGER; DECLARE C INTEGER; DECLARE S INTEGER; DECLARE T INTEGER; DECLARE TANT INTEGER; "
        "DECLARE TA INTEGER; DECLARE TC INTEGER; DECLARE A BIGINT; DECLARE I INTEGER = 0; DECLARE K INTEGER; "
        "BEGIN "
        "  INSERT INTO TABCURSO (NOME) VALUES ('FUNDAMENTAL') RETURNING CODIGOCURSO INTO :C; "
        "  INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (:C, 1, '5º ANO') RETURNING CODIGOSERIE INTO :S; "
        "  K = 1; WHILE (K <= 12) DO BEGIN "
        "    INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (:S, 'DISCIPLINA ' || :K, :K); K = K + 1; END "
        "  K = 1; WHILE (K <= 4) DO BEGIN "
        "    INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) "
        "      VALUES (:S, :K, :K || 'º BIMESTRE', 'NORMAL'); K = K + 1; END "
        "  WHILE (I < %1) DO BEGIN "
        "    IF (I = 0 OR (I >= 1000 AND MOD(I - 1000, %2) = 0)) THEN BEGIN "
        "      INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA ' || :I) RETURNING CODIGOESCOLA INTO :E; "
        "      INSERT INTO TABTURMASAEE (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'AEE') "
        "        RETURNING CODIGOTURMA INTO :TA; "
        "      INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'REFORÇO') "
        "        RETURNING CODIGOTURMA INTO :TC; "
        "    END "
        "    IF (MOD(I, 25) = 0) THEN BEGIN "
        "      TANT = T; "
        "      INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, VAGAS) VALUES (:E, :S, 'TURMA ' || :I, 30) "
        "        RETURNING CODIGOTURMA INTO :T; "
        "    END "
        "    INSERT INTO TABALUNO (NOME, CODIGOTURMA, OBSERVACAO) "
        "      VALUES ('ALUNO ' || LPAD(MOD(:I * 7919, %1), 6, '0'), :T, 'Observação do aluno ' || :I) "
        "      RETURNING CODIGOALUNO INTO :A; "
        "    IF (TANT IS NOT NULL) THEN BEGIN "
        "      INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TANT, 'MATRICULADO'); "
        "      INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TANT, 'TRANSFERIDO'); "
        "    END "
        "    INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO'); "
        "    INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'REMATRICULADO'); "
        "    IF (MOD(I, 10) = 0) THEN BEGIN "
        "      INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TA, 'MATRICULADO'); "
        "      INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TC, 'MATRICULADO'); "
        "    END "
        "    IF (I < 10000) THEN "
        "      INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
        "        SELECT :A, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, "
        "          CAST(CAST(MOD(:A * 7 + D.CODIGODISCIPLINA * 13 + P.CODIGOORDEM * 29, 101) / 10.0 AS NUMERIC(9, 3)) "
        "          AS VARCHAR(20)), MOD(:A + D.CODIGODISCIPLINA, 4) "
        "        FROM TABPERIODOSLETIVOS P CROSS JOIN TABDISCIPLINA D WHERE P.CODIGOSERIE = :S AND D.CODIGOSERIE = :S; "
        "    I = I + 1; "
        "  END "
        "END")
                               .arg(alunos)
                               .arg(porEscola));
    banco.Confirmar();
}

// The selectivity of every index taken on its rows: a database the program
// made empty keeps that of the empty tables until someone takes it again.
void TomarEstatisticas(TBancoDados& banco)
{
    TComandoSQL indices(&banco);
    indices.SetSQL("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    QStringList nomes;
    for (indices.Executar(); !indices.Eof(); indices.Proximo())
        nomes << indices.Valor(0).toString();
    indices.Fechar();
    for (const QString& nome : nomes) {
        banco.ExecutarImediato("SET STATISTICS INDEX " + nome);
        banco.Confirmar();
    }
}

// Milliseconds to open the query and hold all its rows (or the first packet;
// `porPacotes` as the program's grids ask for it).
double Abrir(TBancoDados& banco, const QString& sql, const TParametros& parametros, bool todas,
             bool porPacotes = false)
{
    TConjuntoDados dados(&banco);
    dados.SetBuscaPorPacotes(porPacotes);
    dados.SetComandoTexto(sql);
    dados.SetParametros(parametros);
    QElapsedTimer relogio;
    relogio.start();
    dados.Abrir();
    if (todas)
        dados.BuscarTodos();
    return relogio.nsecsElapsed() / 1e6;
}

double MedianaAbrir(TBancoDados& banco, const QString& sql, const TParametros& parametros, bool todas,
                    bool porPacotes = false)
{
    Abrir(banco, sql, parametros, todas, porPacotes);  // the cache warmed
    QList<double> tempos;
    for (int i = 0; i < kRepeticoes; ++i)
        tempos << Abrir(banco, sql, parametros, todas, porPacotes);
    return Mediana(tempos);
}

QVariant ValorUnico(TBancoDados& banco, const QString& sql)
{
    TComandoSQL comando(&banco);
    comando.SetSQL(sql);
    comando.Executar();
    return comando.Valor(0);
}

// The resident memory of this process, in bytes (what the machine gives it,
// allocator's slack included), after the allocator handed back what it can.
qint64 MemoriaResidente()
{
#if !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Milliseconds to run `sql` through a plain prepared statement (prepared
// once, run `vezes` times, `linhas` rows fetched each time, 0 for all): the
// yardstick of what the engine and the client library cost for it.
double MedianaPreparada(TBancoDados& banco, const QString& sql, const TParametros& parametros, int linhas,
                        int vezes = kRepeticoes)
{
    TComandoSQL comando(&banco);
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    const auto rodar = [&] {
        QElapsedTimer relogio;
        relogio.start();
        comando.Executar();
        for (int n = 1; !comando.Eof() && (linhas == 0 || n < linhas); ++n)
            comando.Proximo();
        comando.Fechar();
        return relogio.nsecsElapsed() / 1e6;
    };
    rodar();  // prepared, the cache warmed
    QList<double> tempos;
    for (int i = 0; i < vezes; ++i)
        tempos << rodar();
    return Mediana(tempos);
}

// Pages fetched and class links read by one attachment so far (the
// attachment's own counters, read through a new one: the monitoring tables
// are a snapshot per transaction).
std::pair<qint64, qint64> CustoDoAnexo(const QString& banco, const QString& senha, qint64 anexo)
{
    TBancoDados monitor;
    monitor.Conectar(banco, "SYSDBA", senha, "WIN1252");
    TComandoSQL custo(&monitor);
    custo.SetSQL("SELECT I.MON$PAGE_FETCHES, (SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) "
                 "FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                 "WHERE T.MON$STAT_ID = A.MON$STAT_ID AND T.MON$TABLE_NAME STARTING WITH 'TABALUNOSTURMAS') "
                 "FROM MON$ATTACHMENTS A JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID "
                 "WHERE A.MON$ATTACHMENT_ID = :A");
    custo.SetParametro("A", anexo);
    custo.Executar();
    return {custo.Valor(0).toLongLong(), custo.Valor(1).toLongLong()};
}

// The times this thread waited so far (for the server's answers among
// others): a refresh's round trips to the server, about.
qint64 Esperas()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_nvcsw;
}

// A grid's first rows (a packet at most): key, name and observation.
QString Linha(const QVariant& chave, const QVariant& nome, const QVariant& observacao)
{
    return chave.toString() + QLatin1Char('|') + nome.toString() + QLatin1Char('|') + observacao.toString();
}

QStringList LinhasMostradas(const TConjuntoDados& dados)
{
    QStringList linhas;
    for (int l = 0; l < dados.rowCount() && l < TConjuntoDados::kPacoteLinhas; ++l)
        linhas << Linha(dados.Valor(l, "CODIGOALUNO"), dados.Valor(l, "NOME"), dados.Valor(l, "OBSERVACAO"));
    return linhas;
}

// The same rows read afresh, as the grid orders them.
QStringList LinhasFrescas(TBancoDados& banco, const TCondicao& condicao)
{
    TComandoSQL c(&banco);
    c.SetSomenteLeitura(true);
    c.SetSQL(QStringLiteral("SELECT FIRST %1 CODIGOALUNO, NOME, OBSERVACAO FROM VISALUNOS%2 ORDER BY NOME")
                 .arg(TConjuntoDados::kPacoteLinhas)
                 .arg(condicao.ClausulaWhere()));
    c.SetParametros(condicao.Parametros);
    QStringList linhas;
    for (c.Executar(); !c.Eof(); c.Proximo())
        linhas << Linha(c.Valor(0), c.Valor(1), c.Valor(2));
    c.Fechar();
    return linhas;
}

QString Resumo(const QStringList& linhas)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(linhas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Md5).toHex().left(16));
}

// The rows a grid must show once a student's observation changed; true when
// the student is among them.
bool MudarObservacao(QStringList& linhas, qint64 aluno, const QString& observacao)
{
    const QString chave = QString::number(aluno) + QLatin1Char('|');
    for (QString& linha : linhas) {
        if (linha.startsWith(chave)) {
            linha = linha.left(linha.indexOf(QLatin1Char('|'), chave.size()) + 1) + observacao;
            return true;
        }
    }
    return false;
}

// The commits' choice of students, the same at every run.
struct TSorteio {
    quint64 Estado = 88172645463325252ull;
    quint64 Proximo()
    {
        Estado ^= Estado << 13;
        Estado ^= Estado >> 7;
        Estado ^= Estado << 17;
        return Estado;
    }
};

// One workstation: the student grid open by name (the program's grid data
// source), refreshed on every "ALUNOS" event; each event prints when it was
// dealt with, whether the rows were read again, and a digest of the first
// rows shown, or why it failed.
int Ouvinte(const QString& banco, const QString& senha)
{
    // SIGTERM ends it as it ends the program: the event loop left, the
    // connection closed (the Firebird client's own handlers would otherwise
    // hold the process up to shut its engine down).
    Sinais::Instalar();
    TBancoDados conexao;
    conexao.Conectar(banco, "SYSDBA", senha, "WIN1252");
    TOrigemDados grade(QStringLiteral("ALUNOS"), &conexao);
    // VELKOR_BENCH_GRADE=<SELECT>: another grid query, to compare.
    const QString consulta = qEnvironmentVariable("VELKOR_BENCH_GRADE");
    grade.SetConsulta(consulta.isEmpty() ? QStringLiteral("SELECT * FROM VISALUNOS") : consulta);
    grade.SetOrdenacao(QStringLiteral("NOME"));
    grade.SetLeNaUnidade(false);
    // As the query window gives it.
    grade.SetSinalMudancas(&TLGAlunos::SinalMudancasGrade);
    QTextStream saida(stdout);
    const auto atualizar = [&](const QString& evento) {
        const qint64 esperasAntes = Esperas();
        const qint64 inicio = AgoraNs();
        const int semMudanca = grade.EventosSemMudanca();
        grade.Notifica(evento);
        if (grade.UltimoErro().isEmpty())
            saida << "R " << AgoraNs() << ' ' << inicio << ' ' << Esperas() - esperasAntes << ' '
                  << (grade.EventosSemMudanca() == semMudanca ? 1 : 0) << ' '
                  << Resumo(LinhasMostradas(*grade.ClientDataSet())) << Qt::endl;
        else
            saida << "F " << AgoraNs() << ' ' << grade.UltimoErro().simplified() << Qt::endl;
    };
    QObject::connect(&conexao, &TBancoDados::EventoRecebido, atualizar);
    conexao.RegistrarEventos({"ALUNOS"});
    atualizar(QStringLiteral("ALUNOS"));
    saida << "PRONTO" << Qt::endl;
    // Runs until the parent ends it.
    return qApp->exec();
}

struct TEstacao {
    std::unique_ptr<QProcess> Processo;
    QByteArray Pendente;
    QString Mostrado;    // the digest of its first rows
    int Tratados = 0;    // events dealt with
    int Relidas = 0;     // of them, with the rows read again
    qint64 Quando = 0;   // the end of its last refresh
    qint64 Comecou = 0;  // and its start
    qint64 Esperas = 0;   // the times its last refresh waited
    int Falhas = 0;
    bool Pronta = false;
};

void LerEstacoes(std::vector<TEstacao>& estacoes)
{
    for (TEstacao& e : estacoes) {
        e.Pendente += e.Processo->readAllStandardOutput();
        qsizetype fim;
        while ((fim = e.Pendente.indexOf('\n')) >= 0) {
            const QString linha = QString::fromUtf8(e.Pendente.left(fim));
            e.Pendente.remove(0, fim + 1);
            if (linha == "PRONTO") {
                e.Pronta = true;
            } else if (linha.startsWith("R ")) {
                const QStringList partes = linha.split(' ');
                e.Quando = partes.value(1).toLongLong();
                e.Comecou = partes.value(2).toLongLong();
                e.Esperas = partes.value(3).toLongLong();
                e.Relidas += partes.value(4).toInt();
                e.Mostrado = partes.value(5);
                ++e.Tratados;
            } else if (linha.startsWith("F ")) {
                ++e.Falhas;
                std::fprintf(stderr, "falha: %s\n", qPrintable(linha));
            }
        }
    }
}

bool EsperarEstacoes(std::vector<TEstacao>& estacoes, const std::function<bool(const TEstacao&)>& condicao,
                     int milissegundos)
{
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < milissegundos) {
        for (TEstacao& e : estacoes)
            e.Processo->waitForReadyRead(1);
        LerEstacoes(estacoes);
        if (std::all_of(estacoes.begin(), estacoes.end(), condicao))
            return true;
    }
    return false;
}

void MedirEstacoes(const TServidorFirebird& servidor, const QString& banco, const QString& senha, int commits,
                   int seguidos, int quantidade)
{
    std::vector<TEstacao> estacoes(quantidade);
    for (TEstacao& e : estacoes) {
        e.Processo = std::make_unique<QProcess>();
        e.Processo->setProcessChannelMode(QProcess::SeparateChannels);
        e.Processo->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        e.Processo->start(QCoreApplication::applicationFilePath(), {"--ouvinte", banco, senha});
    }
    if (!EsperarEstacoes(estacoes, [](const TEstacao& e) { return e.Pronta; }, 120000)) {
        std::printf("as estações não abriram a grade\n");
        return;
    }
    TBancoDados escritor;
    escritor.Conectar(banco, "SYSDBA", senha, "WIN1252");
    TComandoSQL observar(&escritor);
    observar.SetSQL("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A");
    // What every workstation must show (the first rows by name), and every
    // student a commit may change.
    QStringList janela = LinhasFrescas(escritor, TCondicao());
    QList<qint64> todos;
    {
        TComandoSQL c(&escritor);
        c.SetSQL("SELECT CODIGOALUNO FROM TABALUNO");
        for (c.Executar(); !c.Eof(); c.Proximo())
            todos << c.Valor(0).toLongLong();
    }
    escritor.Confirmar();
    TSorteio sorteio;
    int mostrados = 0;
    // A secretary's commit: one student's observation, one in ten a student
    // the grid shows. The digest the workstations must reach.
    const auto commitar = [&](int c, const QString& valor) {
        const qint64 aluno = c % 10 == 0 ? janela[(c / 10) % janela.size()].section('|', 0, 0).toLongLong()
                                         : todos[qsizetype(sorteio.Proximo() % quint64(todos.size()))];
        observar.SetParametro("O", valor);
        observar.SetParametro("A", aluno);
        observar.Executar();
        escritor.Confirmar();
        if (MudarObservacao(janela, aluno, valor))
            ++mostrados;
        return Resumo(janela);
    };

    // One commit at a time: the time until every workstation is right.
    // The time to the last workstation right; to the last one starting
    // its refresh (the event's delivery, and the wait for a processor);
    // each refresh's own length.
    QList<double> atrasos, chegadas, duracoes, esperas, atrasosMostrados, atrasosOutros;
    int perdidas = 0, alemDe1s = 0, relidas = 0;
    // The server's processor time over the commits one at a time: what the
    // refreshes of all the workstations cost it, contention included.
    const double cpuServidorAntes = servidor.CpuMs();
    for (int c = 1; c <= commits; ++c) {
        std::vector<int> antes;
        int relidasAntes = 0;
        for (const TEstacao& e : estacoes) {
            antes.push_back(e.Tratados);
            relidasAntes += e.Relidas;
        }
        const int mostradosAntes = mostrados;
        const QString esperado = commitar(c, QStringLiteral("medida %1").arg(c));
        const bool mostrado = mostrados > mostradosAntes;
        const qint64 inicio = AgoraNs();
        const auto certa = [&](const TEstacao& e) {
            return e.Tratados > antes[size_t(&e - estacoes.data())] && e.Mostrado == esperado;
        };
        if (!EsperarEstacoes(estacoes, certa, 3000)) {
            perdidas += int(std::count_if(estacoes.begin(), estacoes.end(), [&](const TEstacao& e) { return !certa(e); }));
            continue;
        }
        qint64 ultimo = 0, ultimoInicio = 0;
        for (const TEstacao& e : estacoes) {
            ultimo = std::max(ultimo, e.Quando);
            ultimoInicio = std::max(ultimoInicio, e.Comecou);
            duracoes << (e.Quando - e.Comecou) / 1e6;
            esperas << double(e.Esperas);
            relidas += e.Relidas;
        }
        relidas -= relidasAntes;
        atrasos << std::max<qint64>(0, ultimo - inicio) / 1e6;
        (mostrado ? atrasosMostrados : atrasosOutros) << atrasos.last();
        if (atrasos.last() > 1000)
            ++alemDe1s;
        chegadas << std::max<qint64>(0, ultimoInicio - inicio) / 1e6;
    }
    const double cpuServidor = (servidor.CpuMs() - cpuServidorAntes) / std::max(1, commits);
    const int falhasAntes = std::accumulate(estacoes.begin(), estacoes.end(), 0,
                                            [](int s, const TEstacao& e) { return s + e.Falhas; });
    const bool janelaCerta = janela == LinhasFrescas(escritor, TCondicao());
    const int mostradosUmAUm = mostrados;
    // Back to back, into the refreshes: none may fail, every workstation
    // must end right.
    QString esperado = Resumo(janela);
    for (int c = 1; c <= seguidos; ++c) {
        esperado = commitar(c, QStringLiteral("rajada %1").arg(c));
        LerEstacoes(estacoes);
    }
    const bool chegou = seguidos == 0 ||
        EsperarEstacoes(estacoes, [&](const TEstacao& e) { return e.Mostrado == esperado; }, 30000);
    const bool janelaCertaNoFim = janela == LinhasFrescas(escritor, TCondicao());
    const int falhas = std::accumulate(estacoes.begin(), estacoes.end(), 0,
                                       [](int s, const TEstacao& e) { return s + e.Falhas; });
    // SIGTERM to all at once; the time until the last has ended.
    QElapsedTimer encerramento;
    encerramento.start();
    for (TEstacao& e : estacoes)
        e.Processo->terminate();
    int mortas = 0;
    for (TEstacao& e : estacoes) {
        if (!e.Processo->waitForFinished(5000)) {
            ++mortas;
            e.Processo->kill();
            e.Processo->waitForFinished(5000);
        }
    }
    const qint64 encerradas = encerramento.elapsed();
    std::printf("%d estações, grade inteira por nome, %d commits um a um (%d de alunos mostrados, os outros de "
                "alunos sorteados entre todos): todas certas em p50 %.1f ms, p99 %.1f ms, %d além de 1 s; "
                "atualizações perdidas %d; falhas %d; leituras das linhas por commit %.1f; as linhas esperadas "
                "iguais a uma leitura nova: %s\n",
                quantidade, commits, mostradosUmAUm, Percentil(atrasos, 0.5), Percentil(atrasos, 0.99), alemDe1s,
                perdidas, falhasAntes, double(relidas) / std::max(1, commits), janelaCerta ? "sim" : "NÃO");
    std::printf("  commits de alunos mostrados: todas certas em p50 %.1f ms, p99 %.1f ms; de outros alunos: p50 %.1f "
                "ms, p99 %.1f ms\n",
                Percentil(atrasosMostrados, 0.5), Percentil(atrasosMostrados, 0.99), Percentil(atrasosOutros, 0.5),
                Percentil(atrasosOutros, 0.99));
    std::printf("  a última a começar a atualização: p50 %.1f ms, p99 %.1f ms; cada atualização: p50 %.1f ms, "
                "p99 %.1f ms\n",
                Percentil(chegadas, 0.5), Percentil(chegadas, 0.99), Percentil(duracoes, 0.5),
                Percentil(duracoes, 0.99));
    std::printf("  esperas (idas ao servidor) por atualização: p50 %.0f, p99 %.0f; CPU do servidor por commit %.1f ms\n",
                Percentil(esperas, 0.5), Percentil(esperas, 0.99), cpuServidor);
    std::printf("%d commits seguidos (%d de alunos mostrados): falhas de atualização %d; todas certas no fim: %s "
                "(linhas esperadas iguais a uma leitura nova: %s)\n",
                seguidos, mostrados - mostradosUmAUm, falhas - falhasAntes, chegou ? "sim" : "NÃO",
                janelaCertaNoFim ? "sim" : "NÃO");
    std::printf("SIGTERM às %d estações: encerradas em %lld ms (%d mortas depois de 5 s)\n", quantidade, encerradas,
                mortas);
}

// The school filter as the query window's school box gives it.
TCondicao FiltroEscola(const QString& escola)
{
    TFiltro filtro;
    filtro.SetAtivo(true);
    filtro.SetNomeColuna(QStringLiteral("Escola"));
    filtro.SetCampoBD(QStringLiteral("ESCOLA"));
    filtro.SetTipoDados(Filtros::kTexto);
    filtro.SetOperador(Filtros::Igual);
    filtro.SetValor(escola);
    filtro.SetOperadorLogico(Filtros::E);
    return Condicao::MontaWhere({&filtro}, [](const QString& campo) { return TCampoSQL{campo}; });
}

void MedirAnexos(const TServidorFirebird& servidor, const QString& banco, const QString& senha, int quantidade,
                 int commits)
{
    TBancoDados escritor;
    escritor.Conectar(banco, "SYSDBA", senha, "WIN1252");
    // Each school with its students and the first rows its grid must show.
    struct TEscola {
        QString Nome;
        QList<qint64> Alunos;
        QStringList Janela;
    };
    std::vector<TEscola> escolas;
    {
        std::map<QString, QList<qint64>> porEscola;
        TComandoSQL c(&escritor);
        c.SetSQL("SELECT E.NOME, A.CODIGOALUNO FROM TABESCOLA E JOIN TABTURMA T ON T.CODIGOESCOLA = E.CODIGOESCOLA "
                 "JOIN TABALUNO A ON A.CODIGOTURMA = T.CODIGOTURMA ORDER BY E.CODIGOESCOLA, A.CODIGOALUNO");
        for (c.Executar(); !c.Eof(); c.Proximo()) {
            const QString nome = c.Valor(0).toString();
            if (escolas.empty() || escolas.back().Nome != nome)
                escolas.push_back({nome, {}, {}});
            escolas.back().Alunos << c.Valor(1).toLongLong();
        }
    }
    const size_t usadas = std::min(escolas.size(), size_t(quantidade + 1) / 2);
    for (size_t e = 0; e < usadas; ++e)
        escolas[e].Janela = LinhasFrescas(escritor, FiltroEscola(escolas[e].Nome));
    escritor.Confirmar();
    struct TAnexo {
        std::unique_ptr<TBancoDados> Conexao;
        std::unique_ptr<TOrigemDados> Grade;
        size_t Escola = 0;
        int Tratados = 0;  // events dealt with
        int Relidas = 0;   // of them, re-read
    };
    std::vector<TAnexo> anexos(quantidade);
    QElapsedTimer abertura;
    abertura.start();
    for (int i = 0; i < quantidade; ++i) {
        TAnexo& a = anexos[i];
        a.Escola = size_t(i / 2) % usadas;
        a.Conexao = std::make_unique<TBancoDados>();
        a.Conexao->Conectar(banco, "SYSDBA", senha, "WIN1252");
        a.Grade = std::make_unique<TOrigemDados>(QStringLiteral("ALUNOS"), a.Conexao.get());
        a.Grade->SetConsulta(QStringLiteral("SELECT * FROM VISALUNOS"));
        a.Grade->SetOrdenacao(QStringLiteral("NOME"));
        a.Grade->SetLeNaUnidade(false);
        a.Grade->SetSinalMudancas(&TLGAlunos::SinalMudancasGrade);
        a.Grade->DefinirCondicao(FiltroEscola(escolas[a.Escola].Nome));
        a.Grade->Atualiza();
        QObject::connect(a.Conexao.get(), &TBancoDados::EventoRecebido, [&a](const QString& evento) {
            const int antes = a.Grade->EventosSemMudanca();
            a.Grade->Notifica(evento);
            if (a.Grade->EventosSemMudanca() == antes)
                ++a.Relidas;
            ++a.Tratados;
        });
        a.Conexao->RegistrarEventos({"ALUNOS"});
    }
    std::printf("%d anexos abertos, cada um com a grade de alunos da sua escola (%zu escolas): %.1f s\n", quantidade,
                usadas, abertura.elapsed() / 1000.0);
    // Events of the openings' own reads, if any, arrive before the first commit.
    QElapsedTimer calma;
    calma.start();
    while (calma.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    TComandoSQL observar(&escritor);
    observar.SetSQL("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A");
    TSorteio sorteio;
    QList<double> atrasos;
    int atrasadas = 0, relidas = 0, mostrados = 0, erradasNoCommit = 0;
    const double cpuAntes = servidor.CpuMs();
    for (int c = 1; c <= commits; ++c) {
        // Any student of one school: its grids show about one in five.
        const size_t escola = size_t(c * 7) % usadas;
        TEscola& e = escolas[escola];
        const qint64 aluno = e.Alunos[qsizetype(sorteio.Proximo() % quint64(e.Alunos.size()))];
        const QString valor = QStringLiteral("rede %1").arg(c);
        if (MudarObservacao(e.Janela, aluno, valor))
            ++mostrados;
        std::vector<int> antes;
        int relidasAntes = 0;
        for (const TAnexo& a : anexos) {
            antes.push_back(a.Tratados);
            relidasAntes += a.Relidas;
        }
        observar.SetParametro("O", valor);
        observar.SetParametro("A", aluno);
        observar.Executar();
        escritor.Confirmar();
        const qint64 inicio = AgoraNs();
        const auto pronto = [&] {
            for (size_t i = 0; i < anexos.size(); ++i) {
                if (anexos[i].Tratados == antes[i])
                    return false;
                if (anexos[i].Escola == escola && LinhasMostradas(*anexos[i].Grade->ClientDataSet()) != e.Janela)
                    return false;
            }
            return true;
        };
        QElapsedTimer espera;
        espera.start();
        while (!pronto() && espera.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double atraso = (AgoraNs() - inicio) / 1e6;
        atrasos << atraso;
        if (!pronto()) {
            ++erradasNoCommit;
            ++atrasadas;
        } else if (atraso > 1000) {
            ++atrasadas;
        }
        int relidasDepois = 0;
        for (const TAnexo& a : anexos)
            relidasDepois += a.Relidas;
        relidas += relidasDepois - relidasAntes;
    }
    const double cpuPorCommit = (servidor.CpuMs() - cpuAntes) / std::max(1, commits);
    // Every grid against a fresh read of its school's first rows.
    int erradas = 0, modelosErrados = 0;
    for (size_t e = 0; e < usadas; ++e)
        if (LinhasFrescas(escritor, FiltroEscola(escolas[e].Nome)) != escolas[e].Janela)
            ++modelosErrados;
    for (const TAnexo& a : anexos)
        if (LinhasMostradas(*a.Grade->ClientDataSet()) != LinhasFrescas(escritor, a.Grade->Condicao()))
            ++erradas;
    std::printf("%d anexos, %d commits (%d de alunos que a grade da escola mostra): CPU do servidor por commit "
                "%.1f ms; todas as grades em dia em p50 %.1f ms, p99 %.1f ms, %d commits além de 1 s (%d deles com "
                "grades erradas depois de 5 s); grades relidas por commit %.1f; grades diferentes de uma leitura nova "
                "no fim %d (linhas esperadas diferentes: %d)\n",
                quantidade, commits, mostrados, cpuPorCommit, Percentil(atrasos, 0.5), Percentil(atrasos, 0.99),
                atrasadas, erradasNoCommit, double(relidas) / std::max(1, commits), erradas, modelosErrados);
    for (TAnexo& a : anexos) {
        a.Conexao->CancelarEventos();
        a.Grade.reset();
        a.Conexao->ForcarFechamento();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    if (argumentos.value(1) == "--ouvinte")
        return Ouvinte(argumentos.value(2), argumentos.value(3));
    const int commits = argumentos.value(1, "200").toInt();
    const int alunos = argumentos.value(2, "50000").toInt();
    const int estacoes = argumentos.value(3, "20").toInt();
    const int seguidos = argumentos.value(4, "1000").toInt();
    const int anexos = argumentos.value(5, "400").toInt();
    // Each figure as soon as it is measured, also into a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    // VELKOR_BENCH_REDE=<file>: the network is kept there (seeded when the
    // file does not exist yet), to be looked at with isql-fb afterwards or
    // measured again without seeding it again.
    QTemporaryDir pasta;
    const QString guardado = qEnvironmentVariable("VELKOR_BENCH_REDE");
    const QString arquivo = guardado.isEmpty() ? pasta.path() + "/rede.fdb" : guardado;
    if (QFile::exists(arquivo)) {
        // A network kept from an earlier build gains what the program's
        // schema added since, as the program does at start.
        Esquema::Atualizar(arquivo, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
    } else {
        Esquema::CriarBanco(arquivo, CaminhoEsquema());
        QElapsedTimer relogio;
        relogio.start();
        {
            TBancoDados banco;
            banco.Conectar(arquivo, "SYSDBA", "", "WIN1252");
            Semear(banco, alunos, 200);
            banco.ForcarFechamento();
        }
        ServidorFirebird::SemEscritaForcada(arquivo);
        std::printf("rede semeada: %d alunos, 200 escolas (%.1f s)\n", alunos, relogio.elapsed() / 1000.0);
    }

    // A server of its own; the embedded engine only where none is
    // installed, and then without the workstations.
    TServidorFirebird servidor;
    const bool noServidor = ServidorFirebird::Disponivel();
    if (!noServidor) {
        std::printf("%s: medido através do motor embutido, sem as estações\n",
                    qPrintable(ServidorFirebird::MotivoIndisponivel()));
    } else if (!servidor.Iniciar(arquivo)) {
        std::fprintf(stderr, "Servidor Firebird não iniciado: %s\n", qPrintable(servidor.Erro()));
        return 1;
    }
    const QString banco = noServidor ? servidor.Remoto(arquivo) : arquivo;
    const QString senha = noServidor ? ServidorFirebird::SenhaSysdba() : QString();
    if (noServidor)
        std::printf("medido através do servidor Firebird em %s\n", qPrintable(banco));

    // VELKOR_BENCH_SO_ESTACOES=1: the workstations only.
    if (!qEnvironmentVariableIsSet("VELKOR_BENCH_SO_ESTACOES")) {
        const auto conectar = [&] {
            auto c = std::make_unique<TBancoDados>();
            c->Conectar(banco, "SYSDBA", senha, "WIN1252");
            return c;
        };
        std::unique_ptr<TBancoDados> conexao = conectar();
        const TParametros escola = {{"E", 1}};
        const QString lista = QStringLiteral("SELECT * FROM VISTURMAS WHERE CODIGOESCOLA = :E");
        const QString turmasSo = QStringLiteral("SELECT * FROM TABTURMA WHERE CODIGOESCOLA = :E");
        // The pages the attachment fetched for `acao`, and the class links
        // it read.
        const auto custoDe = [&](TBancoDados& c, const std::function<void()>& acao) {
            const qint64 anexo = ValorUnico(c, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong();
            const auto antes = CustoDoAnexo(banco, senha, anexo);
            acao();
            const auto depois = CustoDoAnexo(banco, senha, anexo);
            return std::pair(depois.first - antes.first, depois.second - antes.second);
        };
        const auto listaTurmas = [&] {
            struct {
                double Visao, Simples;
                qint64 PaginasVisao, PaginasSimples, Vinculos;
            } r{};
            r.Visao = MedianaAbrir(*conexao, lista, escola, true);
            r.Simples = MedianaAbrir(*conexao, turmasSo, escola, true);
            // The pages of a refresh of the open list (its statement
            // prepared, as at each event), not of compiling the view.
            const auto custoAberta = [&](const QString& sql) {
                TConjuntoDados dados(conexao.get());
                dados.SetComandoTexto(sql);
                dados.SetParametros(escola);
                dados.Abrir();
                dados.BuscarTodos();
                return custoDe(*conexao, [&] {
                    dados.Abrir();
                    dados.BuscarTodos();
                });
            };
            std::tie(r.PaginasVisao, r.Vinculos) = custoAberta(lista);
            r.PaginasSimples = custoAberta(turmasSo).first;
            return r;
        };
        // First with the statistics of a database made empty, then taken.
        const auto sem = listaTurmas();
        conexao.reset();
        TomarEstatisticas(*conectar());
        conexao = conectar();
        const auto com = listaTurmas();
        const qint64 vinculosEscola = ValorUnico(*conexao, "SELECT COUNT(*) FROM TABALUNOSTURMAS X JOIN TABTURMA T "
                                                           "ON T.CODIGOTURMA = X.CODIGOTURMA WHERE T.CODIGOESCOLA = 1")
                                          .toLongLong();
        std::printf("lista de turmas de uma escola de 40 turmas: %.2f ms, %lld páginas; leitura simples das turmas "
                    "%.2f ms, %lld páginas: %.1fx o tempo, %.1fx as páginas; %lld vínculos lidos (a escola tem %lld)\n",
                    com.Visao, com.PaginasVisao, com.Simples, com.PaginasSimples, com.Visao / com.Simples,
                    double(com.PaginasVisao) / double(std::max<qint64>(1, com.PaginasSimples)), com.Vinculos,
                    vinculosEscola);
        std::printf("  com as estatísticas de um banco criado vazio: %.2f ms, %lld páginas: %.1fx o tempo, %.1fx as "
                    "páginas\n",
                    sem.Visao, sem.PaginasVisao, sem.Visao / sem.Simples,
                    double(sem.PaginasVisao) / double(std::max<qint64>(1, sem.PaginasSimples)));
        // The open grid refreshed, as at each event: its statement stays
        // prepared, so this is the list's cost without the view's compiling.
        const auto atualizar = [&](const QString& sql) {
            TConjuntoDados dados(conexao.get());
            dados.SetComandoTexto(sql);
            dados.SetParametros(escola);
            dados.Abrir();
            QList<double> tempos;
            for (int i = 0; i < kRepeticoes; ++i) {
                QElapsedTimer relogio;
                relogio.start();
                dados.Abrir();
                dados.BuscarTodos();
                tempos << relogio.nsecsElapsed() / 1e6;
            }
            return Mediana(tempos);
        };
        const double listaAberta = atualizar(lista);
        const double simplesAberta = atualizar(turmasSo);
        const double listaPreparada = MedianaPreparada(*conexao, lista, escola, 0);
        std::printf("  a lista aberta atualizada: %.2f ms, leitura simples aberta %.2f ms: %.1fx; a mesma consulta "
                    "num comando preparado %.2f ms\n",
                    listaAberta, simplesAberta, listaAberta / simplesAberta, listaPreparada);

        for (const QString& ordem : {QString(), QStringLiteral(" ORDER BY NOME")}) {
            const QString sql = "SELECT * FROM VISALUNOS" + ordem;
            // The grid as the program opens it (its first packet of 50).
            const double grade = MedianaAbrir(*conexao, sql, {}, false, true);
            TConjuntoDados aberta(conexao.get());
            aberta.SetBuscaPorPacotes(true);
            aberta.SetComandoTexto(sql);
            aberta.Abrir();
            // The same statement through a plain prepared statement, its
            // first 50 rows only (k runs); and a plain read of the same 50
            // students' rows, each by its key in one prepared statement.
            const double preparada = MedianaPreparada(
                *conexao, QStringLiteral("SELECT FIRST %1 * FROM VISALUNOS%2").arg(TConjuntoDados::kPacoteLinhas).arg(ordem),
                {}, 0);
            QList<qint64> chaves;
            for (int l = 0; l < aberta.rowCount() && l < TConjuntoDados::kPacoteLinhas; ++l)
                chaves << aberta.Valor(l, "CODIGOALUNO").toLongLong();
            TComandoSQL porChave(conexao.get());
            porChave.SetSQL(QStringLiteral("SELECT * FROM TABALUNO WHERE CODIGOALUNO = :A"));
            const auto lerPorChave = [&] {
                for (qint64 chave : chaves) {
                    porChave.SetParametro(QStringLiteral("A"), chave);
                    porChave.Executar();
                    porChave.Fechar();
                }
            };
            lerPorChave();
            QList<double> temposLeitura;
            for (int i = 0; i < kRepeticoes; ++i) {
                QElapsedTimer relogio;
                relogio.start();
                lerPorChave();
                temposLeitura << relogio.nsecsElapsed() / 1e6;
            }
            const double leitura = Mediana(temposLeitura);
            std::printf("grade de alunos (%d), primeiras 50 linhas%s: %.2f ms; a mesma consulta (FIRST 50) num comando "
                        "preparado %.2f ms (%.2fx); leitura simples dos mesmos alunos pela chave %.2f ms (%.2fx)\n",
                        alunos, qPrintable(ordem.isEmpty() ? QStringLiteral(" na ordem da visão") : ordem), grade,
                        preparada, grade / preparada, leitura, grade / leitura);
            // A refresh of the open grid (its statement prepared), as a
            // workstation makes at each event: the pages the server fetched,
            // the time, and the part of it this process spent computing.
            const qint64 paginasGrade = custoDe(*conexao, [&] { aberta.Abrir(); }).first;
            const qint64 paginasLeitura = custoDe(*conexao, lerPorChave).first;
            // The server's processor time, counted in ticks, over all of them.
            constexpr int kAtualizacoes = 20;
            QList<double> tempos, cpu;
            const double servidorAntes = noServidor ? servidor.CpuMs() : 0;
            for (int i = 0; i < kAtualizacoes; ++i) {
                const qint64 cpuAntes = CpuNs();
                const qint64 antes = AgoraNs();
                aberta.Abrir();
                tempos << (AgoraNs() - antes) / 1e6;
                cpu << (CpuNs() - cpuAntes) / 1e6;
            }
            const double servidorPor = noServidor ? (servidor.CpuMs() - servidorAntes) / kAtualizacoes : 0;
            std::printf("  atualização da grade aberta: %lld páginas, leitura simples dos mesmos alunos %lld páginas "
                        "(%.1fx); %.2f ms; CPU do cliente %.2f ms, do servidor %.2f ms\n",
                        paginasGrade, paginasLeitura, double(paginasGrade) / double(std::max<qint64>(1, paginasLeitura)),
                        Mediana(tempos), Mediana(cpu), servidorPor);
        }

        // The resident memory of the whole grid open (every row fetched, as
        // a user who scrolls to the end), against the text it shows in UTF-8.
        const qint64 antes = MemoriaResidente();
        auto grade = std::make_unique<TConjuntoDados>(conexao.get());
        grade->SetBuscaPorPacotes(true);
        grade->SetComandoTexto("SELECT * FROM VISALUNOS ORDER BY NOME");
        grade->Abrir();
        grade->BuscarTodos();
        const qint64 depois = MemoriaResidente();
        qint64 texto = 0;
        for (int l = 0; l < grade->rowCount(); ++l)
            for (int c = 0; c < grade->QuantidadeCampos(); ++c)
                texto += TConjuntoDados::TextoExibicao(grade->Valor(l, c)).toUtf8().size();
        std::printf("memória residente da grade inteira aberta (%d linhas): %.1f MB, texto UTF-8 dos valores %.1f MB: "
                    "%.1fx\n",
                    int(grade->rowCount()), double(depois - antes) / 1e6, double(texto) / 1e6,
                    double(depois - antes) / double(std::max<qint64>(1, texto)));
    }
    if (noServidor && estacoes > 0)
        MedirEstacoes(servidor, banco, senha, commits, seguidos, estacoes);
    if (noServidor && anexos > 0)
        MedirAnexos(servidor, banco, senha, anexos, commits);
    return 0;
}
