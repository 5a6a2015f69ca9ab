// Several workstations on one Firebird server: the test starts the server
// itself on loopback (a machine without an init system runs none) and stops
// it at the end.
#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "ClsComandoSQL.h"
#include "IntDialogos.h"
#include "UntConexaoPerdida.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {
const char* kServidor = "/usr/sbin/firebird";

QString SenhaSysdba()
{
    QFile arquivo(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    const auto m = QRegularExpression(QStringLiteral("ISC_PASSWORD=\"?([^\"\\n]*)")).match(QString::fromUtf8(arquivo.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool Conecta(const QString& caminho)
{
    try {
        TBancoDados teste;
        teste.Conectar(caminho, "SYSDBA", SenhaSysdba(), "WIN1252");
        return true;
    } catch (const Excecao&) {
        return false;
    }
}

class Servidor {
public:
    // Starts the server and waits until `banco` answers through it.
    bool Iniciar(const QString& banco)
    {
        m_processo = std::make_unique<QProcess>();
        m_processo->setProcessChannelMode(QProcess::ForwardedChannels);
        m_processo->start(QString::fromLatin1(kServidor), {});
        if (!m_processo->waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (Conecta(QStringLiteral("localhost:") + banco))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    void Matar()
    {
        if (m_processo && m_processo->state() != QProcess::NotRunning) {
            ::kill(pid_t(m_processo->processId()), SIGKILL);
            m_processo->waitForFinished(5000);
        }
    }
    ~Servidor() { Matar(); }

private:
    std::unique_ptr<QProcess> m_processo;
};

int Contar(TBancoDados* banco, const QString& acao)
{
    TComandoSQL c(banco);
    c.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TABACOES WHERE ACAO = :A"));
    c.SetParametro("A", acao);
    c.Executar();
    return c.Campo("N").toInt();
}
}

class NoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QString::fromLatin1(kServidor)) || SenhaSysdba().isEmpty())
            GTEST_SKIP() << "servidor Firebird não instalado";
        if (Conecta(QStringLiteral("localhost:employee")) || Conecta(QStringLiteral("localhost:/nao/existe.fdb")))
            GTEST_SKIP() << "um servidor Firebird já está em execução na porta 3050";
        m_arquivo = BancoTeste::NovoArquivo();
        ASSERT_TRUE(m_servidor.Iniciar(m_arquivo)) << "o servidor Firebird não iniciou";
        m_remoto = QStringLiteral("localhost:") + m_arquivo;
        Aplicacao::RedefinirTermino();
        ASSERT_TRUE(TDatabaseAccess::Create()->Conectar(m_remoto, "SYSDBA", "WIN1252", SenhaSysdba()));
    }
    void TearDown() override { BancoTeste::Desconectar(); }

    Servidor m_servidor;
    QString m_arquivo;
    QString m_remoto;
};

// Run by the parent as a second workstation: saves one action and ends.
TEST(ProcessoFilho, GravaAcao)
{
    const QString banco = qEnvironmentVariable("VELKOR_FILHO_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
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
    ASSERT_EQ(dados->rowCount(), 0);

    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("VELKOR_FILHO_BANCO", m_remoto);
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::ForwardedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProcessoFilho.GravaAcao"});
    ASSERT_TRUE(filho.waitForFinished(30000));
    EXPECT_EQ(filho.exitCode(), 0);

    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->rowCount() == 1; }, 10000));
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
    ASSERT_TRUE(da.IniciaTransacao("ACOES"));
    da.ExecutaSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'PENDENTE')", 0);
    ASSERT_EQ(Contar(banco, "PENDENTE"), 1);

    m_servidor.Matar();
    Dialogos::LimparExibidos();
    int avisos = 0;
    ConexaoPerdida::SetTratador([&avisos] { ++avisos; });
    EXPECT_THROW(da.ExecutaSQL("SELECT * FROM TABACOES", 0), DBConnectionException)
        << "the failed operation must not look like a success";
    EXPECT_FALSE(da.ExecutaSQLSemErro("SELECT * FROM TABACOES", 0));
    ConexaoPerdida::SetTratador({});
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    EXPECT_TRUE(Aplicacao::ConexaoPerdida());
    EXPECT_EQ(avisos, 1) << "the program's connection-error handler, once";
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty()) << "no message box after the loss";
    BancoTeste::Desconectar();

    // Afterwards: the committed row is there, the pending one is not.
    TBancoDados local;
    local.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    EXPECT_EQ(Contar(&local, "CONFIRMADA"), 1);
    EXPECT_EQ(Contar(&local, "PENDENTE"), 0);
}

TEST(ConexaoPerdida, ReconhecidaPorCodigoOuTexto)
{
    struct Caso {
        QString mensagem;
        QList<long> codigos;
        bool perdida;
    };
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
    EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(EErroBanco("outro texto", {335544466L})));
    EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(Excecao("violation of FOREIGN KEY constraint \"FK\"")));
    EXPECT_FALSE(TBancoDados::EhViolacaoChaveEstrangeira(Excecao("violation of PRIMARY KEY")));
}
