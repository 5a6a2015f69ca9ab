// The closing of the school year of a course of 1,000 students (50 classes
// of 20 in two series, results given, half of them pre-enrolled into a
// class of the next series) on a database served by a Firebird server
// (VELKOR_BENCH_SERVIDOR=1; the embedded engine otherwise): every step but
// the backup, which is measured on its own. Each run is undone at its end
// (the closing lives inside one unit of work), so the next starts from the
// same rows. Every student has an average in each discipline of the
// series. Reports the time and the statements sent per run and per student,
// and how many times a run checks the course's grades before cleaning them
// (the check reads every student's averages, minutes and records: once per
// closing is enough), beside the time of that check alone, on the rows the
// cleaning meets (the year's records and minutes generated, undone after).
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "IntDialogos.h"
#include "ServidorFirebird.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGFinalizacaoAnoLetivo.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kTurmasPorSerie = 25;
constexpr int kPorTurma = 20;
constexpr int kAlunos = 2 * kTurmasPorSerie * kPorTurma;
QString g_pasta;
bool g_servidor = false;

QVariant Executar(const QString& sql)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.Executar();
    const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
    comando.Fechar();
    banco->Confirmar();
    return valor;
}

// The grade check counts its runs in a generator of its own (a generator
// ignores the rollback that undoes each closing): its body, as the schema
// made it, with one statement more at its start. Altered through a
// connection of its own, before the benchmark's: a procedure altered on a
// connection keeps there a plan made for the altering (in isql-fb, the check
// on these rows took 234 s on that connection, 2.5 s on a new one).
void ContarVerificacoesNotas(const QString& arquivo)
{
    TBancoDados banco;
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    banco.ExecutarImediato(QStringLiteral("CREATE SEQUENCE GENBENCHVERIFICACOESNOTAS"));
    banco.Confirmar();
    QString corpo;
    {
        TComandoSQL comando(&banco);
        comando.SetSQL(QStringLiteral("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE "
                                      "RDB$PROCEDURE_NAME = 'PROCTURMASNOTASFORADAATA'"));
        comando.Executar();
        corpo = comando.Valor(0).toString();
        comando.Fechar();
    }
    static const QRegularExpression inicio(QStringLiteral("^BEGIN\\b"), QRegularExpression::MultilineOption);
    const qsizetype posicao = corpo.indexOf(inicio);
    if (posicao < 0) {
        std::printf("o corpo de PROCTURMASNOTASFORADAATA não tem BEGIN: verificações não contadas\n");
        return;
    }
    corpo.insert(posicao + 5, QStringLiteral("\n  CONTAGEMBENCH = GEN_ID(GENBENCHVERIFICACOESNOTAS, 1);"));
    corpo.insert(posicao, QStringLiteral("DECLARE VARIABLE CONTAGEMBENCH BIGINT;\n"));
    // Run as it is: its ":NAME" are the body's variables, not parameters.
    banco.ExecutarImediato(QStringLiteral("ALTER PROCEDURE PROCTURMASNOTASFORADAATA (INCODIGOCURSO INTEGER) "
                                          "RETURNS (OUTCODIGOTURMA INTEGER, OUTNOMETURMA VARCHAR(100)) AS\n") +
                           corpo);
    banco.Confirmar();
}

// Read inside the closing's unit of work, which it leaves open.
qint64 VerificacoesNotas()
{
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(QStringLiteral("SELECT GEN_ID(GENBENCHVERIFICACOESNOTAS, 0) FROM RDB$DATABASE"));
    comando.Executar();
    const qint64 valor = comando.Valor(0).toLongLong();
    comando.Fechar();
    return valor;
}

// What the closing shows goes nowhere here.
class TPainelMudo : public IPainelFinalizacao {
public:
    void MarcarPasso(int, EnIcone) override {}
    void SetProgresso(int) override {}
    void SetStatus(const QString&) override {}
    void SetResultado(const QString&) override {}
    void SetProcessando(bool) override {}
    void HabilitarAvancar(bool) override {}
    void HabilitarCancelar(bool) override {}
    void Encerrar() override {}
};

void Preparar()
{
    static QTemporaryDir pasta;
    g_pasta = pasta.path();
    const QString arquivo = pasta.path() + "/finalizacao.fdb";
    Esquema::CriarBanco(arquivo, CaminhoEsquema());
    ContarVerificacoesNotas(arquivo);
    ServidorFirebird::SemEscritaForcada(arquivo);
    static TServidorFirebird servidor;
    // Asked for, a server of its own, or none at all: never the embedded
    // engine in its place.
    g_servidor = qgetenv("VELKOR_BENCH_SERVIDOR") == "1";
    if (g_servidor && !servidor.Iniciar(arquivo)) {
        std::fprintf(stderr, "Servidor Firebird não iniciado: %s\n", qPrintable(servidor.Erro()));
        std::exit(1);
    }
    std::printf("através do %s\n", g_servidor ? "servidor Firebird" : "motor embutido");
    if (g_servidor)
        TDatabaseAccess::Create()->Conectar(servidor.Remoto(arquivo), "SYSDBA", "WIN1252",
                                            ServidorFirebird::SenhaSysdba());
    else
        TDatabaseAccess::Create()->Conectar(arquivo, "SYSDBA", "WIN1252", "");
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO 2026', '2026-02-02', "
             "'2026-12-15', 200, 10, 60, 1)",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (2, '2027', 'CALENDÁRIO 2027', '2027-02-01', "
             "'2027-12-14', 200, 10, 60, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, GERAHISTORICOS, QUANTIDADESERIES) "
             "VALUES (1, 1, 'FUNDAMENTAL', 'SIM', 9)",
             "INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) SELECT 1, "
             "CODIGORESULTADO, RESULTADO FROM TABRESULTADO",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 1, 2, '2º ANO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (3, 1, 3, '3º ANO')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA')"})
        Executar(QString::fromUtf8(sql));
    for (int serie = 1; serie <= 3; ++serie)
        for (int d = 1; d <= 8; ++d)
            Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (%1, "
                                    "'DISCIPLINA %2', %2)")
                         .arg(serie)
                         .arg(d));
    // Classes 1..50 hold the students (series 1 and 2); 51..100 are the
    // classes of series 2 and 3 they are pre-enrolled into.
    int turma = 0;
    for (int serie = 1; serie <= 3; ++serie)
        for (int t = 0; t < kTurmasPorSerie * (serie == 2 ? 2 : 1); ++t)
            Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES "
                                    "(%1, 1, %2, 'TURMA %1')")
                         .arg(++turma)
                         .arg(serie));
    // Series 1: classes 1..25; series 2: 26..75 (26..50 hold students,
    // 51..75 take series 1's students); series 3: 76..100.
    for (int t = 1; t <= 2 * kTurmasPorSerie; ++t)
        for (int a = 0; a < kPorTurma; ++a) {
            const bool preMatriculado = a % 2 == 0;
            const qint64 codigo =
                Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
                                        "MATRICULADO, PREMATRICULADO, OBSERVACAO, LOGIN) VALUES ('ALUNO %1 %2', %1, "
                                        "'APROVADO', 'EM ABERTO', 'SIM', '%3', 'ANOTAÇÃO', 'X') RETURNING CODIGOALUNO")
                             .arg(t)
                             .arg(a)
                             .arg(preMatriculado ? "SIM" : "NÃO"))
                    .toLongLong();
            Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                    "DATAMOVIMENTO, DATAMATRICULA) VALUES (%1, %2, %3, 'MATRICULADO', '2026-02-02', "
                                    "'2026-02-02')")
                         .arg(codigo)
                         .arg(t)
                         .arg(a + 1));
            if (preMatriculado)
                Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA) VALUES "
                                        "(%1, %2, '2026-11-10')")
                             .arg(codigo)
                             .arg(t + 2 * kTurmasPorSerie));
        }
    // The year's averages, every discipline of the student's series.
    Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) SELECT "
                            "A.CODIGOALUNO, D.CODIGODISCIPLINA, '7.000', 0 FROM TABALUNO A JOIN TABTURMA T ON "
                            "T.CODIGOTURMA = A.CODIGOTURMA JOIN TABDISCIPLINA D ON D.CODIGOSERIE = T.CODIGOSERIE"));
}

void BM_FinalizarCurso(benchmark::State& estado)
{
    TUsoLogica<TLGCursos> cursos;
    TUsoLogica<TLGCalendarios> calendarios;
    auto curso = cursos->RecuperarCurso(1, false);
    auto proximo = calendarios->RecuperarCalendarioCompleto(2);
    TPainelMudo painel;
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    qint64 comandos = 0;
    qint64 verificacoes = 0;
    TOpcoesFinalizacao opcoes;
    opcoes.DataMatricula = proximo->Inicio();
    for (auto _ : estado) {
        TLGFinalizacaoAnoLetivo finalizacao;
        finalizacao.SetCopiaBanco([](const QString&) {});
        TTransacaoLogica unidade(TLGFinalizacaoAnoLetivo::kTransacao);
        finalizacao.DefinirParametros(*curso->Calendario(), *proximo, *curso, opcoes, painel);
        const qint64 verificacoesAntes = VerificacoesNotas();
        const qint64 antes = banco->QuantidadeExecucoes();
        // The question about the students without a pre-enrolment: yes.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        if (!finalizacao.Processar())
            estado.SkipWithError(finalizacao.MensagemFalha().toUtf8().constData());
        comandos += banco->QuantidadeExecucoes() - antes;
        verificacoes += VerificacoesNotas() - verificacoesAntes;
        // Undone: the next run starts from the same rows.
    }
    estado.counters["alunos"] = kAlunos;
    estado.counters["comandos_por_execucao"] = double(comandos) / double(estado.iterations());
    estado.counters["comandos_por_aluno"] = double(comandos) / double(estado.iterations()) / kAlunos;
    estado.counters["verificacoes_notas_por_execucao"] = double(verificacoes) / double(estado.iterations());
}

// The grade check alone, on the rows the cleaning meets: the year's school
// records and minutes generated as the closing's steps 3 and 4 do, inside a
// unit of work undone at the end (every student read, none refused): what
// each extra run of it cost.
void BM_VerificacaoNotas(benchmark::State& estado)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TTransacaoLogica unidade(TLGFinalizacaoAnoLetivo::kTransacao);
    const auto executar = [banco](const QString& sql) {
        TComandoSQL comando(banco);
        comando.SetSQL(sql);
        comando.Executar();
        const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
        comando.Fechar();
        return valor;
    };
    executar(QStringLiteral("EXECUTE PROCEDURE PROCGERARHISTORICOS(1, 1, '2026', 200, NULL, '6,0', NULL)"));
    executar(QStringLiteral("EXECUTE PROCEDURE PROCGERARATAS(1, 1, NULL)"));
    for (auto _ : estado)
        if (executar(QStringLiteral("SELECT COUNT(*) FROM PROCTURMASNOTASFORADAATA(1)")).toInt() != 0)
            estado.SkipWithError("a verificação recusou uma turma");
}

void BM_BackupDoBanco(benchmark::State& estado)
{
    int n = 0;
    for (auto _ : estado)
        TDatabaseAccess::Instancia()->CopiarBanco(g_pasta + QStringLiteral("/copia%1.fbk").arg(++n));
}
}  // namespace

BENCHMARK(BM_FinalizarCurso)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VerificacaoNotas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackupDoBanco)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    RegistroLogicas::Limpar();
    TDatabaseAccess::Destruir();
    return 0;
}
