// Several workstations on one Firebird server: the test starts the server
// itself on loopback (a machine without an init system runs none) and stops
// it at the end.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "ClsComandoSQL.h"
#include "ClsProcedimento.h"
#include "ClsTransacaoLogica.h"
#include "IntDialogos.h"
#include "PrazosTeste.h"
#include "TesteNoServidor.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {
using ServidorFirebird::Gstat;
using ServidorFirebird::SenhaSysdba;

// Counts on the given connection, so the result depends on who asks: inside an open unit its own
// uncommitted rows are included, while a separate connection counts only committed ones. The tests
// below rely on both readings. COUNT gives one row even when nothing matches, so the field is read
// without an Eof check.
int Contar(TBancoDados* banco, const QString& acao)
{
    TComandoSQL c(banco);
    c.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TABACOES WHERE ACAO = :A"));
    c.SetParametro("A", acao);
    c.Executar();
    return c.Campo("N").toInt();
}
}

// Gives these tests their suite name and nothing more. From the base come m_servidor, the server
// process, m_arquivo, the database file opened directly, and m_remoto, the same database reached
// through the server.
class NoServidor : public TesteProgramaNoServidor {};

// Run by the parent as a second workstation: saves one action and ends.
TEST(ProcessoFilho, GravaAcao)
{
    // An ordinary run of the whole suite leaves this variable unset and skips the test; the parent
    // sets it to the remote path before starting the child.
    const QString banco = qEnvironmentVariable("VELKOR_FILHO_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    // The argument order differs from TBancoDados::Conectar: here the character set comes before
    // the password, there the password comes first.
    ASSERT_TRUE(TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", SenhaSysdba()));
    TDataAccess da;
    ASSERT_TRUE(da.IniciaTransacao("ACOES"));
    da.CriaProcedimento(0);
    da.Procedimento(0)->SetNomeProcedimento("PROCPERSISTIRACAO");
    da.Procedimento(0)->SetParametro("INACAO", QStringLiteral("gravado por outra estação"));
    da.Procedimento(0)->Executar();
    ASSERT_TRUE(da.ConfirmaTransacao("ACOES"));
    TDatabaseAccess::Destruir();
}

TEST_F(NoServidor, GravacaoDeOutraEstacaoAtualizaAGrade)
{
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO DESC", "", "SELECT * FROM VISACOES"), nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    // The grid must start empty, so that the single row awaited below can only be the child's.
    ASSERT_EQ(dados->rowCount(), 0);

    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the parent's environment, so the child keeps whatever else it needs to
    // start, such as library paths.
    ambiente.insert("VELKOR_FILHO_BANCO", m_remoto);
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same executable again, with the filter narrowing it to the one test that saves.
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProcessoFilho.GravaAcao"});
    ASSERT_TRUE(filho.waitForFinished(PrazosTeste::kProcessoMs));
    EXPECT_EQ(filho.exitCode(), 0);

    // The child's exit does not mean the grid has caught up, so the row count is polled. This is
    // also the real proof of the save: a skipped test ends with exit code 0 too, and would pass
    // the check above.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->rowCount() == 1; }));
    // The child saved the text in small letters; it comes back in capitals, accented letters
    // included.
    EXPECT_EQ(dados->Campo("ACAO").toString(), QStringLiteral("GRAVADO POR OUTRA ESTAÇÃO"));
}

TEST_F(NoServidor, ServidorDerrubadoMostraJanelaEEncerra)
{
    TDataAccess da;
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    ASSERT_TRUE(da.IniciaTransacao("ACOES"));
    da.CriaSQL(0);
    da.ExecutaSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'CONFIRMADA')", 0);
    ASSERT_TRUE(da.ConfirmaTransacao("ACOES"));
    // A second unit is left open on purpose, so the server dies with one row committed and another
    // pending.
    ASSERT_TRUE(da.IniciaTransacao("ACOES"));
    da.ExecutaSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'PENDENTE')", 0);
    // The pending row is visible here because the count runs on the connection that wrote it.
    ASSERT_EQ(Contar(banco, "PENDENTE"), 1);

    int avisos = 0;
    TDatabaseAccess::SetAoPerderConexao([&] { ++avisos; });
    m_servidor.Matar();
    // Cleared after the kill, so the check below sees only message boxes shown because of the
    // loss.
    Dialogos::LimparExibidos();
    EXPECT_THROW(da.ExecutaSQL("SELECT * FROM TABACOES", 0), DBConnectionException)
        << "the failed operation must not look like a success";
    // The second failed operation on the dead connection: this variant answers false instead of
    // raising, and must not call the handler again.
    EXPECT_FALSE(da.ExecutaSQLSemErro("SELECT * FROM TABACOES", 0));
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    EXPECT_TRUE(Aplicacao::ConexaoPerdida());
    EXPECT_EQ(avisos, 1) << "the lost-connection handler, once";
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty()) << "no message box after the loss";
    // The handler holds avisos by reference, so it is taken away before that variable goes out of
    // scope.
    TDatabaseAccess::SetAoPerderConexao({});
    BancoTeste::Desconectar();

    // Afterwards: the committed row is there, the pending one is not.
    TBancoDados local;
    // The server is dead by now, so the file is opened by its plain path, without a host.
    local.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    EXPECT_EQ(Contar(&local, "CONFIRMADA"), 1);
    EXPECT_EQ(Contar(&local, "PENDENTE"), 0);
}

// A whole day of saves in one program session, with a grid open all along:
// the database still collects what the saves leave behind.
TEST_F(NoServidor, ColetaDeLixoNumaSessaoLonga)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    // 100 rows are more than the grid takes at first, which the canFetchMore check below confirms;
    // with fewer, its cursor would be exhausted and the test would prove nothing.
    banco->ExecutarImediato("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN "
                            "INSERT INTO TABACOES (ACAO) VALUES ('ANTES'); I = I + 1; END END");
    banco->Confirmar();
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO DESC", "", "SELECT * FROM VISACOES"), nullptr);
    ASSERT_TRUE(da.OrigemDados(0)->ClientDataSet()->canFetchMore(QModelIndex())) << "its cursor stays open";
    // One procedure object serves all 10,000 saves, each in a transaction of its own.
    auto gravacao = da.NovoProcedimento("PROCPERSISTIRACAO");
    for (int i = 0; i < 10000; ++i) {
        TTransacaoLogica transacao("ACOES");
        gravacao->SetParametro("INACAO", QStringLiteral("gravação %1").arg(i));
        gravacao->Executar();
        transacao.Confirmar();
    }
    const qint64 snapshot = Gstat(m_remoto, {"-h"}, "Oldest snapshot");
    const qint64 proxima = Gstat(m_remoto, {"-h"}, "Next transaction");
    // Two failed readings giving the same number would leave a gap of 0 and pass the next check;
    // this stops them.
    ASSERT_GT(snapshot, 0);
    // Were the open grid holding the snapshot it started with, the 10,000 commits would leave a
    // gap of at least that size. A gap below 50 shows that it moves along.
    EXPECT_LT(proxima - snapshot, 50) << "the oldest snapshot follows the saves";

    banco->ExecutarImediato("CREATE TABLE TESTEVERSOES (ID INTEGER PRIMARY KEY, N INTEGER)");
    // The new table has to be committed before rows can be put into it.
    banco->Confirmar();
    banco->ExecutarImediato("INSERT INTO TESTEVERSOES VALUES (1, 0)");
    banco->Confirmar();
    TComandoSQL atualiza(banco);
    atualiza.SetSQL("UPDATE TESTEVERSOES SET N = N + 1 WHERE ID = 1");
    // Each committed update leaves the former version of the row behind, up to 2,000 of them if
    // nothing collects them.
    for (int i = 0; i < 2000; ++i) {
        TTransacaoLogica transacao("Contador");
        atualiza.Executar();
        transacao.Confirmar();
    }
    // Another workstation reads the row: its scan collects the old versions.
    {
        // The block closes this connection before the statistics are read; the command is declared
        // after it and is therefore destroyed first.
        TBancoDados outra;
        outra.Conectar(m_remoto, "SYSDBA", SenhaSysdba(), "WIN1252");
        TComandoSQL leitura(&outra);
        leitura.SetSQL("SELECT N FROM TESTEVERSOES");
        leitura.Executar();
        EXPECT_EQ(leitura.Valor(0).toInt(), 2000);
    }
    const qint64 versoes = Gstat(m_remoto, {"-r", "-t", "TESTEVERSOES"}, "total versions");
    // A negative reading would satisfy the upper bound below, so it is ruled out first.
    ASSERT_GE(versoes, 0);
    EXPECT_LE(versoes, 5) << "a row updated 2,000 times keeps only a few versions";
}

TEST_F(NoServidor, ServidorDerrubadoComAGradeRolando)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    // Enough rows that the grid still has packets to ask for after the server is killed.
    banco->ExecutarImediato("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
                            "INSERT INTO TABACOES (ACAO) VALUES ('CONFIRMADA'); I = I + 1; END END");
    banco->Confirmar();
    TDataAccess da;
    QAbstractItemModel* modelo = da.CriaOrigemDados(0, "ACOES", "CODIGOACAO", "", "SELECT * FROM VISACOES");
    ASSERT_NE(modelo, nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    // A save in progress when the server goes.
    ASSERT_TRUE(da.IniciaTransacao("ACOES"));
    da.CriaSQL(0);
    da.ExecutaSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'PENDENTE')", 0);

    // An event of another workstation, queued and not yet delivered.
    TBancoDados outra;
    outra.Conectar(m_remoto, "SYSDBA", SenhaSysdba(), "WIN1252");
    outra.ExecutarImediato("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'CONFIRMADA')");
    outra.Confirmar();
    outra.ForcarFechamento();
    // Sleeping blocks the thread without running its event loop: the notification has time to
    // arrive but stays undelivered until the handler processes events.
    QThread::msleep(300);

    int janelas = 0;
    // The handler re-enters the data layer while the loss is still being dealt with. Both the
    // queued event and the refresh meet the dead connection again, and neither may open a second
    // window.
    TDatabaseAccess::SetAoPerderConexao([&] {
        ++janelas;
        // What a modal window's own loop does: deliver what was queued, and
        // a refresh of the grid tried from there.
        QCoreApplication::processEvents();
        TDatabaseAccess::Instancia()->NotificaOuvintes("ACOES");
    });
    m_servidor.Matar();
    // What a grid scrolled to its end asks of its model, packet after packet.
    for (int i = 0; i < 200 && modelo->canFetchMore(QModelIndex()); ++i)
        modelo->fetchMore(QModelIndex());
    QCoreApplication::processEvents();
    EXPECT_EQ(janelas, 1) << "the lost-connection window, once";
    EXPECT_GE(dados->rowCount(), TConjuntoDados::kPacoteLinhas) << "the rows fetched stay behind the window";
    EXPECT_FALSE(dados->canFetchMore(QModelIndex()));
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    BancoTeste::Desconectar();

    TBancoDados local;
    local.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    // The 3,000 rows inserted at the start plus the one committed by the other workstation.
    EXPECT_EQ(Contar(&local, "CONFIRMADA"), 3001) << "committed rows are kept";
    EXPECT_EQ(Contar(&local, "PENDENTE"), 0);
}

TEST_F(NoServidor, ConexaoPerdidaEhAMesmaExcecaoEmTodoCaminho)
{
    // One way of meeting the lost connection: preparar runs while the server is alive, agir after
    // it was killed, and agir must end in DBConnectionException.
    struct Caminho {
        const char* nome;
        std::function<void(TDataAccess&)> preparar;
        std::function<void(TDataAccess&)> agir;
    };
    // Declared outside the table because one lambda creates it and another uses it, both by
    // reference; each round releases it before disconnecting.
    std::unique_ptr<TProcedimento> procedimento;
    // An ASSERT in here leaves only this lambda, not the test; the round goes on to its own
    // checks.
    const auto pendente = [](TDataAccess& da) {
        ASSERT_TRUE(da.IniciaTransacao("ACOES"));
        da.CriaSQL(0);
        da.ExecutaSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'PENDENTE')", 0);
    };
    const Caminho caminhos[] = {
        {"comando", [](TDataAccess& da) { da.CriaSQL(0); },
         [](TDataAccess& da) { da.ExecutaSQL("SELECT * FROM TABACOES", 0); }},
        {"procedimento", [&](TDataAccess& da) { procedimento = da.NovoProcedimento("PROCPERSISTIRACAO"); },
         [&](TDataAccess&) {
             procedimento->SetParametro("INACAO", QStringLiteral("x"));
             procedimento->Executar();
         }},
        {"confirmação", pendente, [](TDataAccess&) { TDatabaseAccess::Instancia()->ConfirmaTransacao("ACOES"); }},
        // The client library takes a rollback over a lost connection as done
        // (the server undoes the work by itself): the next operation meets it.
        {"cancelamento", pendente,
         [](TDataAccess&) {
             EXPECT_NO_THROW(TDatabaseAccess::Instancia()->CancelaTransacao("ACOES"));
             // This begin is what must raise, since the rollback before it is expected to pass
             // quietly.
             TTransacaoLogica depois("Depois");
         }},
        {"busca de linhas",
         [](TDataAccess& da) {
             TBancoDados* banco = da.GetDatabase();
             banco->ExecutarImediato("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                                     "INSERT INTO TABACOES (ACAO) VALUES ('LINHA'); I = I + 1; END END");
             banco->Confirmar();
             da.CriaSQL(0);
             da.ExecutaSQL("SELECT * FROM TABACOES", 0);
         },
         [](TDataAccess& da) {
             // Rows the client already holds can still be read after the kill; the exception comes
             // when the next ones must be fetched. Reaching the end quietly would fail the test,
             // hence the 5,000 rows.
             while (!da.SQL(0)->Eof())
                 da.SQL(0)->Proximo();
         }},
    };
    bool primeiro = true;
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.nome);
        // The fixture has already started a server for the first case. Each later one needs a new
        // file, server and connection, because the round before killed its server, and the request
        // to end must be cleared as well.
        if (!primeiro) {
            const QString arquivo = BancoTeste::NovoArquivo();
            ASSERT_TRUE(m_servidor.Iniciar(arquivo)) << m_servidor.Erro().toStdString();
            m_remoto = m_servidor.Remoto(arquivo);
            Aplicacao::RedefinirTermino();
            ASSERT_TRUE(TDatabaseAccess::Create()->Conectar(m_remoto, "SYSDBA", "WIN1252", SenhaSysdba()));
        }
        primeiro = false;
        int avisos = 0;
        {
            TDataAccess da;
            c.preparar(da);
            TDatabaseAccess::SetAoPerderConexao([&] { ++avisos; });
            m_servidor.Matar();
            EXPECT_THROW(c.agir(da), DBConnectionException);
            EXPECT_THROW(TTransacaoLogica("Depois"), DBConnectionException) << "and after it";
            // Third failure in a row on the same connection, yet the handler must have been called
            // just once.
            EXPECT_FALSE(da.IniciaTransacao("Depois")) << "the named forwarders answer false";
            procedimento.reset();
        }
        EXPECT_EQ(avisos, 1);
        BancoTeste::Desconectar();
    }
}

TEST_F(NoServidor, DuasEstacoesNoMesmoRegistro)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato("INSERT INTO TABACOES (CODIGOACAO, ACAO) VALUES (1, 'ORIGINAL')");
    banco->Confirmar();
    TBancoDados outra;
    outra.Conectar(m_remoto, "SYSDBA", SenhaSysdba(), "WIN1252");
    // The update stays uncommitted, which keeps the row held while the first save is tried.
    outra.IniciarEscrita();
    TComandoSQL dela(&outra);
    dela.SetSQL("UPDATE TABACOES SET ACAO = 'DA OUTRA' WHERE CODIGOACAO = 1");
    dela.Executar();

    TDataAccess da;
    da.CriaSQL(0);
    // Used twice, first refused and then accepted. When the update raises, Confirmar is not
    // reached and the guard undoes the unit on the way out.
    const auto salvar = [&] {
        TTransacaoLogica transacao("PersistirAcao");
        da.ExecutaSQL("UPDATE TABACOES SET ACAO = 'MINHA' WHERE CODIGOACAO = 1", 0);
        transacao.Confirmar();
    };
    try {
        salvar();
        ADD_FAILURE() << "the row is being saved by the other workstation";
    } catch (const EConflitoBanco& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Este registro está sendo alterado por outro usuário")))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.MensagemOriginal().contains("update conflicts with concurrent update"))
            << e.MensagemOriginal().toStdString();
    }
    // The refused save must free the unit's name, or the second try would only nest inside a dead
    // unit.
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());
    outra.Confirmar();
    TComandoSQL leitura(&outra);
    leitura.SetSQL("SELECT ACAO FROM TABACOES WHERE CODIGOACAO = 1");
    leitura.Executar();
    EXPECT_EQ(leitura.Valor(0).toString(), "DA OUTRA") << "the other workstation's save stands";

    salvar();
    // Executed again on the same connection, which must see the row just committed and not its
    // earlier reading.
    leitura.Executar();
    EXPECT_EQ(leitura.Valor(0).toString(), "MINHA") << "tried again, the save goes through";
}

TEST_F(NoServidor, ComandoLiberadoDepoisDaConexao)
{
    // Held by pointer so that the test chooses when it is released: after the connection is gone.
    // The grid's data source in da outlives the connection in the same way.
    auto cursor = std::make_unique<TComandoSQL>(TDatabaseAccess::Instancia()->Database());
    cursor->SetSQL("SELECT * FROM TABMUNICIPIO");
    cursor->Executar();
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "MUNICIPIOS", "NOME", "", "SELECT * FROM TABMUNICIPIO"), nullptr);
    TDatabaseAccess::Destruir();
    EXPECT_THROW(cursor->Executar(), DBConnectionException);
    cursor.reset();  // once hung the engine or aborted the client
}

TEST(ConexaoPerdida, ReconhecidaPorCodigoOuTexto)
{
    struct Caso {
        QString mensagem;
        QList<long> codigos;
        bool perdida;
    };
    // The texts without codes test recognition by wording, and the neutral text with a code tests
    // it by number. The third case shows that a known phrase followed by other words is not
    // enough.
    const Caso casos[] = {
        {"Unable to complete network request to host \"x\".", {}, true},
        {"connection lost to database", {}, true},
        {"connection lost to database and more", {}, false},
        {"Error writing data to the connection", {}, true},
        {"Cannot perform operation -- DB is not open", {}, true},
        {"qualquer texto", {335544726L}, true},
        {"violation of FOREIGN KEY constraint", {335544466L}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TBancoDados::EhConexaoPerdida(EErroBanco(c.mensagem, c.codigos)), c.perdida) << c.mensagem.toStdString();
    // Code alone, then text alone on an exception without codes; a primary key violation must not
    // be taken for a foreign key one.
    EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(EErroBanco("outro texto", {335544466L})));
    EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(Excecao("violation of FOREIGN KEY constraint \"FK\"")));
    EXPECT_FALSE(TBancoDados::EhViolacaoChaveEstrangeira(Excecao("violation of PRIMARY KEY")));
}

// The backup of a database on a server: the server's own service manager
// writes it at a path of the server's, given with the host as the database
// path is.
TEST_F(NoServidor, CopiaDoBancoGravadaPeloServidor)
{
    const QFileInfo banco(m_arquivo);
    // Server and test share the machine, so the test can look for the file itself. The name
    // contains spaces, which the path must survive.
    const QString local = banco.absolutePath() + QStringLiteral("/Velkor Backup servidor.fbk");
    // A copy left by an earlier run would make the existence check pass by itself.
    QFile::remove(local);
    TDatabaseAccess::Instancia()->CopiarBanco(QStringLiteral("localhost:") + local);
    ASSERT_TRUE(QFileInfo::exists(local));
    EXPECT_GT(QFileInfo(local).size(), 0);
    QFile::remove(local);
}

// Servers of their own: two at once, each on a port of its own (never the
// default one, whatever answers there), serving its own database.
TEST(ServidorProprio, DoisAoMesmoTempoCadaUmComOSeu)
{
    if (!ServidorFirebird::Disponivel())
        GTEST_SKIP() << ServidorFirebird::MotivoIndisponivel().toStdString();
    TServidorFirebird servidores[2];
    QString arquivos[2];
    // Both servers are started before either is used, so they run at the same time.
    for (int i = 0; i < 2; ++i) {
        arquivos[i] = BancoTeste::NovoArquivo();
        ASSERT_TRUE(servidores[i].Iniciar(arquivos[i])) << servidores[i].Erro().toStdString();
    }
    // With the same path given to both, the results can differ only in the server's own part.
    ASSERT_NE(servidores[0].Remoto(QString()), servidores[1].Remoto(QString()));
    for (int i = 0; i < 2; ++i) {
        TBancoDados banco;
        banco.Conectar(servidores[i].Remoto(arquivos[i]), "SYSDBA", SenhaSysdba(), "WIN1252");
        banco.ExecutarImediato(QStringLiteral("INSERT INTO TABACOES (ACAO) VALUES ('SERVIDOR %1')").arg(i));
        banco.Confirmar();
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TBancoDados banco;
        banco.Conectar(servidores[i].Remoto(arquivos[i]), "SYSDBA", SenhaSysdba(), "WIN1252");
        TComandoSQL acoes(&banco);
        // LIST joins the rows into one text, so the comparison also proves there is a single row:
        // had both servers shared a database, it would hold SERVIDOR 0 and SERVIDOR 1 together.
        acoes.SetSQL(QStringLiteral("SELECT LIST(ACAO) FROM TABACOES"));
        acoes.Executar();
        EXPECT_EQ(acoes.Valor(0).toString(), QStringLiteral("SERVIDOR %1").arg(i));
    }
}

// A server that does not serve its database says so at once, in the
// server's words and naming the file, instead of waiting out its time.
TEST(ServidorProprio, QueNaoAbreOBancoDizPorque)
{
    if (!ServidorFirebird::Disponivel())
        GTEST_SKIP() << ServidorFirebird::MotivoIndisponivel().toStdString();
    TServidorFirebird servidor;
    const QString ausente = BancoTeste::PastaTemporaria() + QStringLiteral("/nao-existe.fdb");
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(servidor.Iniciar(ausente));
    EXPECT_TRUE(servidor.Erro().contains(ausente) && servidor.Erro().contains(QStringLiteral("I/O error")))
        << servidor.Erro().toStdString();
    // Half the process limit tells an immediate refusal from a wait that ran out.
    EXPECT_LT(relogio.elapsed(), PrazosTeste::kProcessoMs / 2);
}
