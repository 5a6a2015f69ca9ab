// The real program, started under Xvfb from a copy of its folder with a fresh
// database: its first window must appear within a few seconds, and SIGTERM or
// Ctrl+C (SIGINT) must end it as "Sair" does.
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <functional>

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

bool EsperarAte(const std::function<bool()>& condicao, int milissegundos)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > milissegundos)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// A program folder of its own with a fresh database, a virtual display, and
// the program started on it.
class ProgramaReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xwininfo").isEmpty())
            GTEST_SKIP() << "Xvfb ou xwininfo ausente";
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
            if (m_xvfb.waitForStarted(3000)) {
                for (int i = 0; i < 50 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                    QThread::msleep(100);
                m_tela = QStringLiteral(":%1").arg(n);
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

    QString Janelas() const { return Saida("xwininfo", {"-root", "-tree", "-display", m_tela}); }
    // The program's windows on screen, newest last.
    QStringList JanelasVisiveis() const
    {
        return Saida("xdotool", {"search", "--onlyvisible", "--name", "^Velkor \\+$"})
            .split('\n', Qt::SkipEmptyParts);
    }
    void Xdotool(const QStringList& argumentos) const
    {
        QProcess xdotool;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", m_tela);
        xdotool.setProcessEnvironment(ambiente);
        xdotool.start("xdotool", argumentos);
        xdotool.waitForFinished(5000);
    }
    QString Saida(const QString& programa, QStringList argumentos) const
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", m_tela);
        processo.setProcessEnvironment(ambiente);
        processo.start(programa, argumentos);
        processo.waitForFinished(5000);
        return QString::fromUtf8(processo.readAllStandardOutput());
    }

    QTemporaryDir m_pasta;
    QString m_programa;
    QString m_banco;
    QString m_tela;
    QProcess m_xvfb;
    QProcess m_velkor;
};
}  // namespace

TEST_F(ProgramaReal, MostraAPrimeiraJanelaSobXvfb)
{
    Iniciar();
    const bool apareceu = EsperarAte([&] { return Janelas().contains("\"Velkor +\""); }, 15000);
    EXPECT_TRUE(apareceu) << "nenhuma janela \"Velkor +\" em 15 s";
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
        banco.ConfirmarRetendo();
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
        ASSERT_TRUE(EsperarAte([&] { return JanelasVisiveis().size() == 2; }, 20000)) << Janelas().toStdString();
        const QString login = JanelasVisiveis().last();
        // A click makes it the active window (there is no window manager);
        // Enter moves to the next field (the focus manager), so the second
        // Enter, on the OK button, confirms.
        Xdotool({"mousemove", "--window", login, "10", "10", "click", "1"});
        QThread::msleep(300);
        for (const QStringList& passo : {QStringList{"type", "--delay", "30", "ANA"}, QStringList{"key", "Tab"},
                                         QStringList{"type", "--delay", "30", "X"}, QStringList{"key", "Return"},
                                         QStringList{"key", "Return"}}) {
            Xdotool(passo);
            QThread::msleep(200);
        }
        ASSERT_TRUE(EsperarAte([&] { return JanelasVisiveis().size() == 1; }, 10000)) << "the login did not close";
        QThread::msleep(300);  // no message box follows a sound login
        ASSERT_EQ(JanelasVisiveis().size(), 1) << Janelas().toStdString();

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
