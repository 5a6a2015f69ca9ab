// The real program, started under Xvfb from a copy of its folder with a fresh
// database, watched and driven from outside as a user's desktop would: its
// first window, the login cancel, and SIGTERM or Ctrl+C ending it as "Sair".
#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsHashSenha.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {
bool CopiarPasta(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    for (const QFileInfo& item : QDir(origem).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString alvo = destino + "/" + item.fileName();
        if (item.isDir() ? !CopiarPasta(item.filePath(), alvo) : !QFile::copy(item.filePath(), alvo))
            return false;
    }
    return true;
}

bool Esperar(const std::function<bool()>& condicao, int milissegundos)
{
    for (int passado = 0; passado < milissegundos; passado += 100) {
        if (condicao())
            return true;
        QThread::msleep(100);
    }
    return condicao();
}

// The process holding display n, as its lock file names it (0 if none).
qint64 DonoDaTela(int n)
{
    QFile trava(QStringLiteral("/tmp/.X%1-lock").arg(n));
    return trava.open(QIODevice::ReadOnly) ? trava.readAll().trimmed().toLongLong() : 0;
}

class ProgramaReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* ferramenta : {"Xvfb", "xwininfo", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(ferramenta)).isEmpty())
                GTEST_SKIP() << ferramenta << " ausente (scripts/setup-deps.sh instala)";
        m_programa = m_pasta.path() + "/velkor";
        ASSERT_TRUE(CopiarPasta(Aplicacao::PastaPrograma(), m_programa));
        QDir(m_programa + "/Dados").removeRecursively();
        m_banco = BancoTeste::NovoArquivo();
        {
            TArquivoIni ini(m_programa + "/Configuracao.ini");
            ini.GravarTexto("GERAL", "CaminhoBanco", m_banco);
            ini.Salvar();
        }
        for (int n = 90; n < 110 && m_tela.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            m_xvfb.start("Xvfb", {QStringLiteral(":%1").arg(n), "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
            if (!m_xvfb.waitForStarted(3000))
                continue;
            // Two test runs can pick the same free number at once: the display
            // is ours only when its lock names our Xvfb (the other one exits).
            bool nossa = false;
            for (int i = 0; i < 50 && !nossa && m_xvfb.state() == QProcess::Running; ++i) {
                nossa = QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && DonoDaTela(n) == m_xvfb.processId();
                if (!nossa)
                    QThread::msleep(100);
            }
            if (nossa) {
                m_tela = QStringLiteral(":%1").arg(n);
            } else {
                m_xvfb.kill();
                m_xvfb.waitForFinished(3000);
            }
        }
        ASSERT_FALSE(m_tela.isEmpty()) << "Xvfb não iniciou";
    }

    void TearDown() override
    {
        if (m_velkor.state() != QProcess::NotRunning) {
            m_velkor.kill();
            m_velkor.waitForFinished(5000);
        }
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }

    // Writes into the test's database, before the program starts.
    void Executar(const QString& sql) { BancoTeste::ExecutarOutraConexao(m_banco, sql); }

    void Iniciar()
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove("QT_QPA_PLATFORM");
        ambiente.insert("DISPLAY", m_tela);
        m_velkor.setProcessEnvironment(ambiente);
        m_velkor.setProcessChannelMode(QProcess::ForwardedChannels);
        m_velkor.start(m_programa + "/Velkor", {});
        ASSERT_TRUE(m_velkor.waitForStarted(5000));
    }

    bool Rodando() { return m_velkor.state() == QProcess::Running && !m_velkor.waitForFinished(0); }

    QString Executar(const QString& programa, const QStringList& argumentos)
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", m_tela);
        processo.setProcessEnvironment(ambiente);
        processo.start(programa, argumentos);
        processo.waitForFinished(5000);
        return QString::fromUtf8(processo.readAllStandardOutput());
    }

    // The visible windows titled "Velkor +", by their X ids.
    QStringList JanelasVelkor()
    {
        return Executar("xdotool", {"search", "--onlyvisible", "--name", "^Velkor \\+$"})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QSize Tamanho(const QString& janela)
    {
        const QString texto = Executar("xdotool", {"getwindowgeometry", janela});
        const auto m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(texto);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }

    // Types a key into the window as the keyboard would.
    void Tecla(const QString& janela, const QString& tecla)
    {
        Executar("xdotool", {"windowfocus", janela});
        QThread::msleep(200);
        Executar("xdotool", {"key", tecla});
    }

    QTemporaryDir m_pasta;
    QString m_programa;
    QString m_banco;
    QString m_tela;
    QProcess m_xvfb;
    QProcess m_velkor;
};
}

TEST_F(ProgramaReal, MostraAPrimeiraJanelaSobXvfb)
{
    Iniciar();
    EXPECT_TRUE(Esperar([&] { return Executar("xwininfo", {"-root", "-tree"}).contains("\"Velkor +\""); }, 15000))
        << "nenhuma janela \"Velkor +\" em 15 s";
}

TEST_F(ProgramaReal, LoginCanceladoMostraAMensagemEDepoisEncerra)
{
    Executar("UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'EMEF MODELO', CODIGOUFEMITENTE = 32, "
             "CODIGOMUNICIPIOEMITENTE = 3205309");
    // Any password: the login is cancelled.
    Executar("INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, SENHA, CONTAATIVA, CODIGOPERFIL) "
             "SELECT 'ANA', CURRENT_DATE, 'ANA', 'x', 'SIM', CODIGO FROM TABPERFIS WHERE NOME = 'ADMINISTRADOR'");
    Iniciar();

    // The main window and, over it, the login window.
    QString login;
    ASSERT_TRUE(Esperar(
        [&] {
            for (const QString& janela : JanelasVelkor())
                if (Tamanho(janela).width() < 600)
                    login = janela;
            return !login.isEmpty();
        },
        20000))
        << "a janela de login não apareceu";
    Tecla(login, "Escape");

    // The message replaces the login window, and the program waits on it.
    QString mensagem;
    ASSERT_TRUE(Esperar(
        [&] {
            for (const QString& janela : JanelasVelkor())
                if (janela != login && Tamanho(janela).width() < 600)
                    mensagem = janela;
            return !mensagem.isEmpty();
        },
        10000))
        << "a mensagem não apareceu";
    QThread::msleep(1500);
    EXPECT_TRUE(Rodando()) << "o programa terminou sem esperar a mensagem";
    EXPECT_TRUE(JanelasVelkor().contains(mensagem)) << "a mensagem fechou sozinha";

    // Closing it ends the program.
    Tecla(mensagem, "Return");
    EXPECT_TRUE(m_velkor.waitForFinished(10000)) << "o programa não terminou depois da mensagem";
}

// The embedded Firebird client takes SIGINT and SIGTERM for itself: without
// the program's own handling the engine was shut down under it and it kept
// running. Each signal now ends it like "Sair": the logoff line is written,
// the settings object and the connection are freed, the exit code is 0.
TEST_F(ProgramaReal, SigtermECtrlCEncerramComoSair)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool ausente";
    {
        TBancoDados banco;
        banco.Conectar(m_banco, "SYSDBA", "", "WIN1252");
        banco.ExecutarImediato("UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'ESCOLA MUNICIPAL', "
                               "CODIGOUFEMITENTE = 35, CODIGOMUNICIPIOEMITENTE = 3550308");
        TComandoSQL conta(&banco);
        conta.SetSQL("INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, SENHA, CONTAATIVA, CODIGOPERFIL) "
                     "SELECT 'ANA', CURRENT_DATE, 'ANA', :SENHA, 'SIM', CODIGO FROM TABPERFIS "
                     "WHERE NOME = 'ADMINISTRADOR'");
        conta.SetParametro("SENHA", HashSenha::Gerar("X", 1000));
        conta.Executar();
        banco.Confirmar();
    }
    const QByteArray iniAntes = [&] {
        QFile f(m_programa + "/Configuracao.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    int encerramentos = 0;
    for (const auto& [sinal, nome] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT (Ctrl+C)"}}) {
        SCOPED_TRACE(nome);
        Iniciar();
        // The main window, and the login window over it.
        ASSERT_TRUE(Esperar([&] { return JanelasVelkor().size() == 2; }, 20000)) << Executar("xwininfo", {"-root", "-tree"}).toStdString();
        const QString login = JanelasVelkor().last();
        // A click makes it the active window (there is no window manager);
        // Enter moves to the next field (the focus manager), so the second
        // Enter, on the OK button, confirms.
        Executar("xdotool", {"mousemove", "--window", login, "10", "10", "click", "1"});
        QThread::msleep(300);
        for (const QStringList& passo : {QStringList{"type", "--delay", "30", "ANA"}, QStringList{"key", "Tab"},
                                         QStringList{"type", "--delay", "30", "X"}, QStringList{"key", "Return"},
                                         QStringList{"key", "Return"}}) {
            Executar("xdotool", passo);
            QThread::msleep(200);
        }
        ASSERT_TRUE(Esperar([&] { return JanelasVelkor().size() == 1; }, 10000)) << "the login did not close";
        QThread::msleep(300);  // no message box follows a sound login
        ASSERT_EQ(JanelasVelkor().size(), 1) << Executar("xwininfo", {"-root", "-tree"}).toStdString();

        QElapsedTimer relogio;
        relogio.start();
        ASSERT_EQ(::kill(pid_t(m_velkor.processId()), sinal), 0);
        ASSERT_TRUE(m_velkor.waitForFinished(10000)) << "still running after the signal";
        // How long it took, in the test's record (the target is under a second).
        RecordProperty(std::string("ms_") + (sinal == SIGTERM ? "sigterm" : "sigint"), int(relogio.elapsed()));
        EXPECT_EQ(m_velkor.exitStatus(), QProcess::NormalExit) << "killed by the signal instead of ending";
        EXPECT_EQ(m_velkor.exitCode(), 0);
        ++encerramentos;

        // Read after the program closed its connection: the file opens.
        EXPECT_EQ(BancoTeste::ValorConfirmado(
                      m_banco, "SELECT FIRST 1 TRIM(ACAO) FROM TABACOES ORDER BY CODIGOACAO DESC").toString(),
                  "LOGOFF EFETUADO PELO USUARIO ANA");
        EXPECT_EQ(BancoTeste::ValorConfirmado(
                      m_banco, "SELECT COUNT(*) FROM TABACOES WHERE ACAO STARTING WITH 'LOGOFF'").toInt(),
                  encerramentos);
    }
    // The settings file is as the program found it (the shutdown writes none).
    QFile ini(m_programa + "/Configuracao.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), iniAntes);
}
