// The real program, started under Xvfb from a copy of its folder with a fresh
// database, watched and driven from outside as a user's desktop would: its
// first window, the login cancel, and SIGTERM or Ctrl+C ending it as "Sair".
#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsHashSenha.h"
#include "PrazosTeste.h"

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
#include <cstdio>

namespace {
// Every wait on the program, Xvfb and the X tools ends on what it waits for;
// this only stops a hang.
constexpr int kPrazoMs = PrazosTeste::kProcessoMs;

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
        // Xvfb picks a free display itself and names it once it takes
        // connections: two test runs at once never share one, and the wait
        // ends when the server is ready.
        m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -noreset: the server does not reset each time its last client
        // leaves (the probes below come and go), so it never turns a new
        // client away in the middle of a reset.
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(m_xvfb.waitForStarted(kPrazoMs)) << "Xvfb não iniciou";
        QElapsedTimer relogio;
        relogio.start();
        while (!m_xvfb.canReadLine() && m_xvfb.state() == QProcess::Running && relogio.elapsed() < kPrazoMs)
            m_xvfb.waitForReadyRead(1000);
        const QByteArray numero = m_xvfb.readLine().trimmed();
        ASSERT_FALSE(numero.isEmpty()) << "Xvfb não informou a tela";
        m_tela = QStringLiteral(":") + QString::fromLatin1(numero);
        // The display answers a client before the program is started on it.
        QElapsedTimer espera;
        espera.start();
        while (!TelaResponde() && espera.elapsed() < kPrazoMs)
            QThread::msleep(100);
        ASSERT_TRUE(TelaResponde()) << "o Xvfb não atende na tela " << m_tela.toStdString();
    }

    bool TelaResponde()
    {
        QProcess sonda;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", m_tela);
        sonda.setProcessEnvironment(ambiente);
        sonda.start("xwininfo", {"-root"});
        return sonda.waitForFinished(kPrazoMs) && sonda.exitStatus() == QProcess::NormalExit && sonda.exitCode() == 0;
    }

    void TearDown() override
    {
        if (m_velkor.state() != QProcess::NotRunning) {
            m_velkor.kill();
            m_velkor.waitForFinished(kPrazoMs);
        }
        std::fputs(m_velkor.readAllStandardError().constData(), stderr);
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(kPrazoMs);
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
        // Its errors are kept, and shown when the test ends.
        m_velkor.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // A display that answered the probe has still been seen to turn the
        // program's first connection away on a machine busy with a build
        // (Qt: "could not connect to display"): that start, and only that
        // one, is tried again; the program itself never got to run.
        for (int tentativa = 1;; ++tentativa) {
            m_velkor.start(m_programa + "/Velkor", {});
            ASSERT_TRUE(m_velkor.waitForStarted(kPrazoMs));
            EsperarTela([&] { return !JanelasVelkor().isEmpty(); });
            if (Rodando() || tentativa == 3)
                return;
            const QByteArray erros = m_velkor.readAllStandardError();
            std::fputs(erros.constData(), stderr);
            if (!erros.contains("could not connect to display"))
                return;
            std::fprintf(stderr, "a tela %s recusou o programa; nova tentativa\n", qPrintable(m_tela));
        }
    }

    bool Rodando() { return m_velkor.state() == QProcess::Running && !m_velkor.waitForFinished(0); }

    // Polls the screen until `condicao` holds; false when the program ended
    // first (nothing more will show) or the bound ran out.
    bool EsperarTela(const std::function<bool()>& condicao)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!condicao()) {
            if (!Rodando() || relogio.elapsed() > kPrazoMs)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // The program's first windows: the main window and the login over it.
    QString Login()
    {
        QString login;
        EsperarTela([&] {
            for (const QString& janela : JanelasVelkor())
                if (Tamanho(janela).width() < 600)
                    login = janela;
            return !login.isEmpty() && JanelasVelkor().size() == 2;
        });
        return login;
    }

    // Gives the window the keyboard and waits until the X server says it
    // has it: the program sees the focus arrive before any key typed after.
    bool Focar(const QString& janela)
    {
        return EsperarTela([&] {
            if (Executar("xdotool", {"getwindowfocus"}).trimmed() == janela)
                return true;
            Executar("xdotool", {"windowfocus", janela});
            return false;
        });
    }

    QString Executar(const QString& programa, const QStringList& argumentos)
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", m_tela);
        processo.setProcessEnvironment(ambiente);
        processo.start(programa, argumentos);
        processo.waitForFinished(kPrazoMs);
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
        ASSERT_TRUE(Focar(janela)) << "a janela não recebeu o teclado";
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
    EXPECT_TRUE(EsperarTela([&] { return Executar("xwininfo", {"-root", "-tree"}).contains("\"Velkor +\""); }))
        << "nenhuma janela \"Velkor +\"";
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
    const QString login = Login();
    ASSERT_FALSE(login.isEmpty()) << "a janela de login não apareceu";
    Tecla(login, "Escape");

    // The message replaces the login window, and the program waits on it.
    QString mensagem;
    ASSERT_TRUE(EsperarTela([&] {
        for (const QString& janela : JanelasVelkor())
            if (janela != login && Tamanho(janela).width() < 600)
                mensagem = janela;
        return !mensagem.isEmpty();
    })) << "a mensagem não apareceu";
    QThread::msleep(1500);
    EXPECT_TRUE(Rodando()) << "o programa terminou sem esperar a mensagem";
    EXPECT_TRUE(JanelasVelkor().contains(mensagem)) << "a mensagem fechou sozinha";

    // Closing it ends the program.
    Tecla(mensagem, "Return");
    EXPECT_TRUE(m_velkor.waitForFinished(kPrazoMs)) << "o programa não terminou depois da mensagem";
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
        const QString login = Login();
        ASSERT_FALSE(login.isEmpty()) << Executar("xwininfo", {"-root", "-tree"}).toStdString();
        // The keys go to the login window once it has the keyboard; the
        // program takes them in order. Enter moves to the next field (the
        // focus manager), so the second Enter, on the OK button, confirms.
        ASSERT_TRUE(Focar(login)) << "the login window did not take the keyboard";
        for (const QStringList& passo : {QStringList{"type", "--delay", "30", "ANA"}, QStringList{"key", "Tab"},
                                         QStringList{"type", "--delay", "30", "X"}, QStringList{"key", "Return"},
                                         QStringList{"key", "Return"}})
            Executar("xdotool", passo);
        ASSERT_TRUE(EsperarTela([&] { return JanelasVelkor().size() == 1; })) << "the login did not close";
        QThread::msleep(300);  // no message box follows a sound login
        ASSERT_EQ(JanelasVelkor().size(), 1) << Executar("xwininfo", {"-root", "-tree"}).toStdString();

        QElapsedTimer relogio;
        relogio.start();
        ASSERT_EQ(::kill(pid_t(m_velkor.processId()), sinal), 0);
        ASSERT_TRUE(m_velkor.waitForFinished(kPrazoMs)) << "still running after the signal";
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
