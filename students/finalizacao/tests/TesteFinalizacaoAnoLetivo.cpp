// The closing of a course's school year on a real database, run from the
// course logic's entry through the wizard: what a closing that goes through
// leaves committed, what a failing step leaves (nothing), and the backup.
#include "SuporteFinalizacao.h"

#include "UntLGAlunos.h"
#include "UntUIFinalizacaoAnoLetivo.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {
// The backups of the test folder: every database of the test program lives
// there, and the backup's name is the folder's and the minute's.
QString PastaBancos(const QString& arquivo)
{
    return QFileInfo(arquivo).absolutePath();
}

void RemoverBackups(const QString& arquivo)
{
    QDir pasta(PastaBancos(arquivo));
    for (const QString& nome : pasta.entryList({QStringLiteral("Velkor Backup *.fbk")}))
        pasta.remove(nome);
}

const QList<int> kOk = {0, 0, 0, 0, 0, 0, 0, 0};
}  // namespace

class FinalizacaoAnoLetivo : public TesteFinalizacao {
protected:
    void SetUp() override
    {
        TesteFinalizacao::SetUp();
        RemoverBackups(m_arquivo);
    }
    void TearDown() override
    {
        RemoverBackups(m_arquivo);
        TesteFinalizacao::TearDown();
    }
    QString TextoAluno(qint64 codigo, const char* coluna) const
    {
        return Confirmado(QStringLiteral("SELECT %1 FROM TABALUNO WHERE CODIGOALUNO = %2")
                              .arg(QLatin1String(coluna))
                              .arg(codigo))
            .toString();
    }
};

TEST_F(FinalizacaoAnoLetivo, RematriculaMatriculaDesvinculaETrocaOCalendarioDoCurso)
{
    // A registered student pre-enrolled in class 1 whose previous year an
    // earlier closing (another course's) already wrote.
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, SITUACAO, MATRICULADO, "
                            "PREMATRICULADO, TOTALFALTA, ANOANTERIOR) VALUES (7, 'GIL', '2018-05-01', 'EM ABERTO', "
                            "'NÃO', 'SIM', 0, 'APROVADO')"));
    Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA, HORA) "
                            "VALUES (7, 1, '2026-11-10', '10:00')"));
    // The question about the students without a pre-enrolment: yes.
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
    ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | "
                                << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(fim.Icones, kOk);
    EXPECT_EQ(fim.Progresso, 100);
    EXPECT_EQ(fim.Status, QStringLiteral("Status do processo: Concluído."));
    EXPECT_EQ(fim.ResultadoTarefa, QStringLiteral("O período letivo foi finalizado com sucesso."));

    // The course is on the next calendar, and the log says so (committed).
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = 1")).toInt(), 2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = "
                                        "'FINALIZAÇÃO DO ANO LETIVO CALENDÁRIO 2026 DO CURSO FUNDAMENTAL'"))
                  .toInt(),
              1);

    // Each student as the closing left it: class, enrolled, result, the
    // previous year, the pre-enrolment gone or kept.
    const struct {
        qint64 aluno;
        const char* turma;
        const char* matriculado;
        const char* resultado;
        const char* anoAnterior;
        const char* preMatriculado;
    } alunos[] = {
        {1, "2", "SIM", "CURSANDO", "APROVADO", "NÃO"},     // re-enrolled into class 2
        {2, "", "NÃO", "", "REPROVADO", "NÃO"},             // no pre-enrolment: unlinked
        {3, "1", "SIM", "CURSANDO", "NÃO FREQUENTOU", "NÃO"}, // registered: enrolled
        {4, "1", "SIM", "AVANÇADO", "AVANÇADO", "SIM"},     // advanced: kept as it was
        {5, "", "NÃO", "", "NÃO FREQUENTOU", "NÃO"},        // no result: did not attend
        {6, "", "NÃO", "", "APROVADO", "NÃO"},              // another course's closing: kept
        {7, "1", "SIM", "CURSANDO", "APROVADO", "NÃO"},     // registered, its previous year kept
    };
    for (const auto& a : alunos) {
        SCOPED_TRACE(a.aluno);
        EXPECT_EQ(TextoAluno(a.aluno, "CODIGOTURMA"), QString::fromUtf8(a.turma));
        EXPECT_EQ(TextoAluno(a.aluno, "MATRICULADO"), QString::fromUtf8(a.matriculado));
        EXPECT_EQ(TextoAluno(a.aluno, "RESULTADOFINAL"), QString::fromUtf8(a.resultado));
        EXPECT_EQ(TextoAluno(a.aluno, "ANOANTERIOR"), QString::fromUtf8(a.anoAnterior));
        EXPECT_EQ(TextoAluno(a.aluno, "PREMATRICULADO"), QString::fromUtf8(a.preMatriculado));
    }
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSPREMATRICULAS")).toInt(), 1)
        << "only the advanced student's pre-enrolment stays";

    // The new links and movements, dated with the wizard's enrolment date
    // (the next calendar's start).
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT MOVIMENTO || '@' || CODIGOTURMA || '@' || DATAMATRICULA FROM "
                                        "TABALUNOSTURMAS WHERE CODIGOALUNO = 1 ORDER BY CODIGOALUNOTURMA DESC"))
                  .toString(),
              QStringLiteral("MATRICULADO@2@2027-02-01"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT MOVIMENTO || ': ' || DESCRICAO FROM TABALUNOMOVIMENTACAO "
                                        "WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("REMATRICULADO: Rematrícula realizada na série 2º ANO, na turma 2A."));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT MOVIMENTO || ': ' || DESCRICAO FROM TABALUNOMOVIMENTACAO "
                                        "WHERE CODIGOALUNO = 3"))
                  .toString(),
              QStringLiteral("MATRICULADO: Matrícula realizada na escola ESCOLA A, no curso FUNDAMENTAL, na série "
                             "1º ANO, na turma 1A."));
    // The numbers in class 1, by name: CAIO, DORA.
    for (const auto& [aluno, ordem] : {std::pair{3, 1}, {4, 2}})
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT FIRST 1 ORDEMTURMA FROM TABALUNOSTURMAS WHERE CODIGOALUNO = %1 "
                                            "AND CODIGOTURMA = 1 ORDER BY CODIGOALUNOTURMA DESC")
                                 .arg(aluno))
                      .toInt(),
                  ordem)
            << aluno;

    // The web access of the newly enrolled student: a login and only the
    // digest of a random credential; the unlinked student's access is gone.
    EXPECT_EQ(TextoAluno(3, "LOGIN"), QStringLiteral("000003"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{32}$")).match(TextoAluno(3, "SENHA")).hasMatch())
        << TextoAluno(3, "SENHA").toStdString();
    EXPECT_EQ(TextoAluno(2, "LOGIN"), QString());
    EXPECT_EQ(TextoAluno(2, "SENHA"), QString());

    // The long notes took the closing line whole.
    const QString observacao = TextoAluno(1, "OBSERVACAO");
    const QString linha = QStringLiteral("\rDATA DA MATRÍCULA DO ANO DE 2026: 02/02/2026");
    EXPECT_EQ(observacao.size(), 40000 + linha.size());
    EXPECT_TRUE(observacao.endsWith(linha));

    // School records: the year closed (2026, series 1) and the year begun
    // (2027, series 2, the next calendar's passing grade).
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO S JOIN TABHISTORICO H ON "
                                        "H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOALUNO = 1 AND "
                                        "((S.ANOLETIVO = '2026' AND S.CODIGOSERIEMATRICULA = 1) OR "
                                        "(S.ANOLETIVO = '2027' AND S.CODIGOSERIEMATRICULA = 2))"))
                  .toInt(),
              2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT S.MINIMOAPROVACAO FROM TABSERIEHISTORICO S JOIN TABHISTORICO H ON "
                                        "H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOALUNO = 1 AND "
                                        "S.ANOLETIVO = '2027'"))
                  .toString(),
              QStringLiteral("7,0"));
    // The minutes of the classes; the year's grades and lessons cleaned.
    EXPECT_GE(ContarConfirmadas(QStringLiteral("TABATA")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABNOTA")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAULADADA")), 0);
    // The backup is beside the database.
    EXPECT_TRUE(fim.Backup.startsWith(PastaBancos(m_arquivo) + QStringLiteral("/Velkor Backup ")));
    EXPECT_TRUE(QFileInfo::exists(fim.Backup));
}

// A failing step undoes every step before it: the database is as it was,
// the failed node and the reason show, and the backup written stays.
TEST_F(FinalizacaoAnoLetivo, PassoQueFalhaNaoDeixaRastroDosAnteriores)
{
    const QMap<QString, int> antes = Contagens(m_arquivo);
    const struct {
        const char* caso;
        std::function<void()> preparar;
        int proximo;
        int passo;
        const char* resultado;
        bool backup;
        const char* caixa = nullptr;  // the start of the error box shown, if any
    } casos[] = {
        {"aluno ainda cursando",
         [] { Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'CURSANDO' WHERE CODIGOALUNO = 5")); }, 2,
         0, "O curso possui alunos pendentes. Gere um relatório de alunos pendentes para localizá-los.", false},
        {"calendário sem código", [] {}, -2, 2, "Ocorreu um erro ao tentar incluir o período letivo '2027'.", true},
        {"atas", [this] { FalharPasso(4); }, 2, 4,
         "Ocorreu um erro ao tentar gerar as atas de resultados finais das turmas.", true},
        {"limpeza dos dados", [this] { FalharPasso(6); }, 2, 6, "Ocorreu um erro ao tentar limpar os dados.", true},
        // A re-enrolment that fails says why in its own box first.
        {"série do novo ano no histórico", [this] { FalharPasso(7); }, 2, 7,
         "Ocorreu um erro ao tentar gerar as rematrículas dos alunos.", true,
         "Ocorreu um erro inesperado ao tentar incluir as novas séries nos históricos."},
        // The year's averages that did not reach the minutes are never
        // cleaned: the step names the class and nothing is lost.
        {"notas que não chegam à ata", [this] { FalharPasso(9); }, 2, 6,
         "Os dados do período letivo não foram limpos: as notas da turma '1A' não estão na sua ata de resultados "
         "finais ou nos históricos escolares dos alunos.", true},
        // An error of no step of its own fails the step under way, told in
        // the unexpected-error box.
        {"troca do calendário do curso", [this] { FalharPasso(8); }, 2, 7,
         "Ocorreu um erro ao tentar finalizar o ano letivo do curso.", true,
         "Ocorreu um erro inesperado ao tentar finalizar o ano letivo do curso."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        RemoverBackups(m_arquivo);
        caso.preparar();
        Dialogos::LimparExibidos();
        const TFim fim = Finalizar(caso.proximo, {Dialogos::BotaoSim});
        EXPECT_EQ(fim.Resultado, 0);
        QList<int> icones = kOk;
        for (int i = caso.passo; i < icones.size(); ++i)
            icones[i] = 2;
        icones[caso.passo] = 1;
        EXPECT_EQ(fim.Icones, icones);
        EXPECT_EQ(fim.Status, QStringLiteral("Status do processo: Cancelado."));
        EXPECT_EQ(fim.ResultadoTarefa, QString::fromUtf8(caso.resultado));
        EXPECT_EQ(fim.Progresso, 0);
        EXPECT_EQ(Contagens(m_arquivo), antes);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = 1")).toInt(), 1);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE ANOANTERIOR IS NOT NULL")).toInt(), 1);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA FROM TABALUNO WHERE CODIGOALUNO = 1")).toInt(), 1);
        EXPECT_EQ(QFileInfo::exists(fim.Backup), caso.backup);
        // The question about the students without a pre-enrolment, then the
        // error box of the case.
        QStringList caixas = Mensagens();
        ASSERT_FALSE(caixas.isEmpty());
        caixas.removeFirst();
        EXPECT_EQ(caixas.size(), caso.caixa ? 1 : 0) << caixas.join(" | ").toStdString();
        if (caso.caixa && !caixas.isEmpty())
            EXPECT_TRUE(caixas.first().startsWith(QString::fromUtf8(caso.caixa))) << caixas.first().toStdString();
        FalharPasso(-1);
        Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = NULL WHERE CODIGOALUNO = 5"));
    }
}

// The backup restores, with gbak, to a database holding exactly the rows of
// before the closing.
TEST_F(FinalizacaoAnoLetivo, BackupRestauradoTemAsLinhasDeAntesDaFinalizacao)
{
    const QMap<QString, int> antes = Contagens(m_arquivo);
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
    ASSERT_EQ(fim.Resultado, 1);
    ASSERT_TRUE(QFileInfo::exists(fim.Backup)) << fim.Backup.toStdString();
    EXPECT_NE(Contagens(m_arquivo), antes);

    const QString restaurado = QDir(PastaBancos(m_arquivo)).filePath(QStringLiteral("restaurado-finalizacao.fdb"));
    QFile::remove(restaurado);
    QProcess gbak;
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), fim.Backup, restaurado, QStringLiteral("-user"),
                                         QStringLiteral("SYSDBA")});
    ASSERT_TRUE(gbak.waitForFinished(60000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();
    EXPECT_EQ(Contagens(restaurado), antes);
    QFile::remove(restaurado);
}

// A backup that cannot be made (one of that name exists already) is no
// error: step 1 is left untouched, nobody is asked, the closing goes through
// and the old file is kept.
TEST_F(FinalizacaoAnoLetivo, BackupQueNaoPodeSerFeitoNaoParaAFinalizacao)
{
    const QDateTime agora = QDateTime::currentDateTime();
    for (const QDateTime& momento : {agora, agora.addSecs(60)}) {
        QFile arquivo(TLGFinalizacaoAnoLetivo::NomeBackup(m_arquivo, momento));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("anterior");
    }
    Dialogos::LimparExibidos();
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
    EXPECT_EQ(fim.Resultado, 1) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(fim.Icones, (QList<int>{0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Mensagens().join('|').contains(QStringLiteral("backup"))) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(fim.Backup.isEmpty());
    QFile anterior(TLGFinalizacaoAnoLetivo::NomeBackup(m_arquivo, agora));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = 1")).toInt(), 2);
}

// Declining the question about the students without a pre-enrolment stops
// before anything runs; with automatic enrolment off everyone is unlinked
// and nobody asked.
// The students' logic the closing found in use (a query window's) goes
// while the wizard is open, as when that window closes because another
// opened: the closing goes on with one of its own, freed with it.
TEST_F(FinalizacaoAnoLetivo, LogicaDosAlunosQueSaiComOAssistenteAbertoNaoParaOAno)
{
    TLGAlunos::Criar();
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim}, [](TUIFinalizacaoAnoLetivo&) { TLGAlunos::Liberar(); });
    ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | " << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = 1")).toInt(), 2);
    EXPECT_EQ(TLGAlunos::Instancia(), nullptr);
}

TEST_F(FinalizacaoAnoLetivo, SemRematriculaAutomaticaTodosSaoDesvinculados)
{
    TFim fim = Finalizar(2, {Dialogos::BotaoNao});
    EXPECT_EQ(fim.Resultado, 0);
    EXPECT_EQ(fim.Icones, (QList<int>{2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = 1")).toInt(), 1);

    Dialogos::LimparExibidos();
    fim = Finalizar(2, {}, [](TUIFinalizacaoAnoLetivo& janela) {
        Controle<QCheckBox>(&janela, "ChkRematricula")->click();
    });
    ASSERT_EQ(fim.Resultado, 1) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOTURMA IS NOT NULL")).toInt(), 0);
    // The registered student pre-enrolled into the course is left alone.
    EXPECT_EQ(TextoAluno(3, "PREMATRICULADO"), QStringLiteral("SIM"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOMOVIMENTACAO")), 0);
}

// A course that keeps no school records of its own: the closing deletes
// every record of the course when asked to, otherwise only the entries of
// the year being closed (and a record left without entries). The records of
// other courses are never touched.
struct TCasoHistoricos {
    const char* caso;
    bool excluirTodos;
    int historicosCurso;  // records of course 1 left
    const char* entradas; // entries of course 1 left, by year
};

class HistoricosSemGeracao : public FinalizacaoAnoLetivo, public ::testing::WithParamInterface<TCasoHistoricos> {};

TEST_P(HistoricosSemGeracao, ExcluiSoOQueOCursoFechado)
{
    const TCasoHistoricos& caso = GetParam();
    Executar(QStringLiteral("UPDATE TABCURSO SET GERAHISTORICOS = 'NÃO' WHERE CODIGOCURSO = 1"));
    const struct {
        int historico;
        int curso;
        int aluno;
        QList<QPair<QVariant, const char*>> entradas;  // calendar, year
    } historicos[] = {
        {1, 1, 1, {{1, "2026"}, {QVariant(), "2025"}}},
        {2, 1, 2, {{1, "2026"}}},
        {3, 2, 6, {{1, "2026"}}},
    };
    for (const auto& h : historicos) {
        Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOHISTORICO, CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO) "
                                "VALUES (:H, 1, :C, :A)"),
                 {{QStringLiteral("H"), h.historico}, {QStringLiteral("C"), h.curso}, {QStringLiteral("A"), h.aluno}});
        for (const auto& [calendario, ano] : h.entradas)
            Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, ANOLETIVO) "
                                    "VALUES (:H, :C, :A)"),
                     {{QStringLiteral("H"), h.historico},
                      {QStringLiteral("C"), calendario},
                      {QStringLiteral("A"), QString::fromLatin1(ano)}});
    }

    QList<int> respostas;
    if (caso.excluirTodos)
        respostas << Dialogos::BotaoSim;  // "Tem certeza que deseja excluir todos os históricos ...?"
    respostas << Dialogos::BotaoSim;      // the students without a pre-enrolment
    const TFim fim = Finalizar(2, respostas, [&](TUIFinalizacaoAnoLetivo& janela) {
        auto* excluir = Controle<QCheckBox>(&janela, "ChkExcluiHistoricos");
        EXPECT_TRUE(excluir->isEnabled());
        if (caso.excluirTodos)
            excluir->click();
    });
    ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | " << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(fim.Icones, (QList<int>{0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE CODIGOCURSO = 1")).toInt(),
              caso.historicosCurso);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(S.ANOLETIVO) FROM TABSERIEHISTORICO S JOIN TABHISTORICO H "
                                        "ON H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOCURSO = 1"))
                  .toString(),
              QString::fromLatin1(caso.entradas));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO WHERE CODIGOHISTORICO = 3")).toInt(), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE CODIGOCURSO = 2")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, HistoricosSemGeracao,
                         ::testing::Values(TCasoHistoricos{"todos", true, 0, ""},
                                           TCasoHistoricos{"so_do_ano", false, 1, "2025"}),
                         [](const ::testing::TestParamInfo<TCasoHistoricos>& info) {
                             return std::string(info.param.caso);
                         });

namespace {
// The year's grades of the course, one "student|discipline|grade|absences" a
// grade: the averages of the periods, the minutes' cells, the record rows.
const QString kNotasMedias = QStringLiteral(
    "SELECT M.CODIGOALUNO || '|' || D.NOME || '|' || IIF(M.CODIGOCONCEITO > 0, K.CONCEITO, M.MEDIA) || '|' || M.FALTA "
    "FROM TABMEDIA M JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = M.CODIGODISCIPLINA "
    "JOIN TABSERIE S ON S.CODIGOSERIE = D.CODIGOSERIE LEFT JOIN TABCONCEITO K ON K.CODIGOCONCEITO = M.CODIGOCONCEITO "
    "WHERE S.CODIGOCURSO = 1 ORDER BY 1");
const QString kNotasAtas = QStringLiteral(
    "SELECT L.CODIGOALUNO || '|' || X.NOME || '|' || N.NOTA || '|' || N.FALTA FROM TABNOTAATA N "
    "JOIN TABALUNOATA L ON L.CODIGOALUNOATA = N.CODIGOALUNOATA "
    "JOIN TABDISCIPLINAATA X ON X.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA "
    "JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA "
    "WHERE A.CODIGOCURSO = 1 AND A.CODIGOCALENDARIO = 1 AND TRIM(COALESCE(N.NOTA, '')) <> '' ORDER BY 1");
const QString kNotasHistoricos = QStringLiteral(
    "SELECT H.CODIGOALUNO || '|' || R.NOME || '|' || R.NOTA || '|' || R.FALTA FROM TABDISCIPLINAHISTORICO R "
    "JOIN TABSERIEHISTORICO E ON E.CODIGOSERIEHISTORICO = R.CODIGOSERIEHISTORICO "
    "JOIN TABHISTORICO H ON H.CODIGOHISTORICO = E.CODIGOHISTORICO "
    "WHERE H.CODIGOCURSO = 1 AND E.ANOLETIVO = '2026' AND TRIM(COALESCE(R.NOTA, '')) NOT IN ('', '-') ORDER BY 1");

QStringList Confirmados(const QString& arquivo, const QString& sql)
{
    QStringList linhas;
    const QString lista = BancoTeste::ValorConfirmado(
        arquivo, QStringLiteral("SELECT LIST(LINHA, '#') FROM (%1) AS T (LINHA)").arg(sql)).toString();
    if (!lista.isEmpty())
        linhas = lista.split(QLatin1Char('#'));
    linhas.sort();
    return linhas;
}
}  // namespace

// The closing cleans the year's averages only once the minutes and the
// school records hold them: every grade of before is in both afterwards,
// with its absences, and the records keep the workload and the totals the
// record prints.
TEST_F(FinalizacaoAnoLetivo, NotasDoAnoFicamNasAtasENosHistoricos)
{
    const QStringList antes = Confirmados(m_arquivo, kNotasMedias);
    ASSERT_EQ(antes, QStringList({QStringLiteral("1|ARTES|MB|0"), QString::fromUtf8("1|MATEMÁTICA|8.000|1"),
                                  QString::fromUtf8("2|MATEMÁTICA|4.500|6"), QString::fromUtf8("4|MATEMÁTICA|9.000|2")}));
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
    ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | " << Mensagens().join(" | ").toStdString();

    EXPECT_EQ(Confirmados(m_arquivo, kNotasMedias), QStringList()) << "the year's averages are cleaned";
    EXPECT_EQ(Confirmados(m_arquivo, kNotasAtas), antes);
    EXPECT_EQ(Confirmados(m_arquivo, kNotasHistoricos), antes);
    // ANA's entry of 2026: the lessons given of each discipline, her total
    // of absences and the school days the absence rate is taken on.
    EXPECT_EQ(Confirmados(m_arquivo, QStringLiteral(
                  "SELECT R.NOME || '|' || R.CARGAHORARIA || '|' || E.TOTALFALTA || '|' || E.DIASLETIVOS || '|' || "
                  "E.RESULTADOFINAL FROM TABDISCIPLINAHISTORICO R "
                  "JOIN TABSERIEHISTORICO E ON E.CODIGOSERIEHISTORICO = R.CODIGOSERIEHISTORICO "
                  "JOIN TABHISTORICO H ON H.CODIGOHISTORICO = E.CODIGOHISTORICO "
                  "WHERE H.CODIGOALUNO = 1 AND E.ANOLETIVO = '2026'")),
              QStringList({QStringLiteral("ARTES|40|3|200|APROVADO"), QString::fromUtf8("MATEMÁTICA|160|3|200|APROVADO")}));
}

// After the closing the course's classes are open again for the new year,
// and a class counts only the students of that year: the closed year's
// stay of everyone who was re-enrolled elsewhere or unlinked ends with
// DESMATRICULADO on the calendar's last day. The other course's class is
// not touched.
TEST_F(FinalizacaoAnoLetivo, TurmasAbertasDeNovoSoComOsAlunosDoNovoAno)
{
    Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = 'FINALIZADA'"));
    const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
    ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | " << Mensagens().join(" | ").toStdString();

    EXPECT_EQ(Confirmados(m_arquivo, QStringLiteral("SELECT NOME || ':' || SITUACAO FROM TABTURMA")),
              QStringList({QStringLiteral("1A:EM ABERTA"), QStringLiteral("2A:EM ABERTA"), QStringLiteral("E1:FINALIZADA")}));
    // Who counts where: ANA in 2A, CAIO (new) and DORA (kept) in 1A.
    EXPECT_EQ(Confirmados(m_arquivo, QStringLiteral("SELECT L.CODIGOALUNO || ':' || T.NOME FROM TABALUNOSTURMAS L "
                                                    "JOIN TABTURMA T ON T.CODIGOTURMA = L.CODIGOTURMA "
                                                    "WHERE L.MATRICULAVIGENTE = 1")),
              QStringList({QStringLiteral("1:2A"), QStringLiteral("3:1A"), QStringLiteral("4:1A")}));
    EXPECT_EQ(Confirmados(m_arquivo, QStringLiteral(
                  "SELECT L.CODIGOALUNO || ':' || L.MOVIMENTO || ':' || L.DATAMOVIMENTO || ':' || L.DATAMATRICULA "
                  "FROM TABALUNOSTURMAS L WHERE L.CODIGOTURMA = 1 AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMAS P "
                  "WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = 1 AND P.CODIGOALUNOTURMA > L.CODIGOALUNOTURMA)")),
              QStringList({QStringLiteral("1:DESMATRICULADO:2026-12-15:2026-02-02"),
                           QStringLiteral("2:DESMATRICULADO:2026-12-15:2026-02-02"),
                           QStringLiteral("3:MATRICULADO:2027-02-01:2027-02-01"),
                           QStringLiteral("4:MATRICULADO:2026-02-02:2026-02-02"),
                           QStringLiteral("5:DESMATRICULADO:2026-12-15:2026-02-02")}));
}

// The cleaning itself refuses a class whose averages are in no minutes, or
// whose students' records of the year lack a grade of the minutes, naming
// it and deleting nothing; once the minutes (which bring the records up to
// date) are generated it cleans.
TEST_F(FinalizacaoAnoLetivo, LimpezaRecusaTurmaSemAsNotasNaAtaENosHistoricos)
{
    const auto limpar = [] {
        try {
            Executar(QStringLiteral("EXECUTE PROCEDURE PROCLIMPARDADOSPERIODOLETIVO(1)"));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString recusa = QString::fromUtf8("As notas da turma '1A' não estão na sua ata de resultados finais ou nos "
                                             "históricos escolares dos alunos.");
    QString erro = limpar();
    EXPECT_TRUE(erro.contains(recusa)) << erro.toStdString();
    EXPECT_EQ(Confirmados(m_arquivo, kNotasMedias).size(), 4);

    // The records of the year, then the minutes, which bring the grades into
    // them; a grade taken out of ANA's record stops the cleaning again.
    Executar(QStringLiteral("EXECUTE PROCEDURE PROCGERARHISTORICOS(1, 1, '2026', 200, NULL, '6,0', NULL)"));
    Executar(QStringLiteral("EXECUTE PROCEDURE PROCGERARATAS(1, 1, NULL)"));
    EXPECT_EQ(Confirmados(m_arquivo, kNotasHistoricos).size(), 4);
    Executar(QStringLiteral("UPDATE TABDISCIPLINAHISTORICO R SET NOTA = '-' WHERE R.NOME = 'ARTES'"));
    erro = limpar();
    EXPECT_TRUE(erro.contains(recusa)) << erro.toStdString();
    EXPECT_EQ(Confirmados(m_arquivo, kNotasMedias).size(), 4);

    Executar(QStringLiteral("EXECUTE PROCEDURE PROCGERARATAS(1, 1, NULL)"));
    EXPECT_EQ(limpar(), QString());
    EXPECT_EQ(Confirmados(m_arquivo, kNotasMedias), QStringList());
    EXPECT_EQ(Confirmados(m_arquivo, kNotasAtas).size(), 4);
    EXPECT_EQ(Confirmados(m_arquivo, kNotasHistoricos).size(), 4);
}
