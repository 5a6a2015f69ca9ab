/*
 * Runs a private Firebird server for a test, or connects to one named in the environment, and
 * reads figures about databases and processor time. Iniciar drives the work: it checks that a
 * server can be had, builds a temporary installation with its own security database, picks a port,
 * starts the process and tries connections until one succeeds. The folder serves later restarts,
 * while the port and the address change with each. Failures go through Falhar, which leaves the
 * reason in m_erro.
 */
#include "ServidorFirebird.h"

#include "ClsBancoDados.h"
#include "PrazosTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const char* kServidor = "/usr/sbin/firebird";
// The installed server's root (plugins, character sets, messages): a
// server of its own sees them through links in its own root.
const char* kInstalacao = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* kServidorExistente = "VELKOR_BENCH_FIREBIRD";
// SYSDBA's password in the security database each server started here
// makes for itself (loopback only, removed with it).
const char* kSenhaPropria = "velkor";

// Empty, also when the variable holds only blanks, means that a server is to be started here; the
// password, the availability check and Iniciar all branch on this.
QString ServidorExistente()
{
    return qEnvironmentVariable(kServidorExistente).trimmed();
}

// A port no one listens on now, from the kernel; 0 when none is given.
int PortaLivre()
{
    const int soquete = ::socket(AF_INET, SOCK_STREAM, 0);
    if (soquete < 0)
        return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof(endereco);
    int porta = 0;
    // The port is still 0 from the braces above, which asks the kernel to choose one; getsockname
    // then reads back the choice, in network byte order. If either call fails, porta stays 0 and
    // Iniciar gives up.
    if (::bind(soquete, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) == 0 &&
        ::getsockname(soquete, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    ::close(soquete);
    return porta;
}

bool GravarConfiguracao(const QString& caminho, const QString& texto)
{
    QFile arquivo(caminho);
    const QByteArray bytes = texto.toUtf8();
    return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && arquivo.write(bytes) == bytes.size();
}

QString SaidaDoServidor(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(arquivo.readAll()).trimmed() : QString();
}
}

namespace ServidorFirebird {

QString SenhaSysdba()
{
    return ServidorExistente().isEmpty() ? QString::fromLatin1(kSenhaPropria) : qEnvironmentVariable("ISC_PASSWORD");
}

// A named server needs only its password, so the checks of the local installation are not reached
// for it. Otherwise the server program, its plugins folder and isql-fb are looked for in turn, and
// the first one absent gives the reason.
QString MotivoIndisponivel()
{
    if (!ServidorExistente().isEmpty())
        return qEnvironmentVariableIsSet("ISC_PASSWORD")
                   ? QString()
                   : QStringLiteral("%1 indica um servidor, mas ISC_PASSWORD (a senha do SYSDBA) não foi dada")
                         .arg(QString::fromLatin1(kServidorExistente));
    if (!QFileInfo(QString::fromLatin1(kServidor)).isExecutable())
        return QStringLiteral("servidor Firebird não instalado (%1 ausente)").arg(QString::fromLatin1(kServidor));
    if (!QFileInfo(QString::fromLatin1(kInstalacao) + QStringLiteral("/plugins")).isDir())
        return QStringLiteral("instalação do Firebird não encontrada em %1").arg(QString::fromLatin1(kInstalacao));
    if (QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty())
        return QStringLiteral("isql-fb ausente: a base de segurança do servidor não pode ser criada");
    return QString();
}

bool Disponivel()
{
    return MotivoIndisponivel().isEmpty();
}

qint64 Gstat(const QString& banco, const QStringList& opcoes, const QString& rotulo)
{
    QStringList argumentos = opcoes;
    // A colon marks a path with a host, which needs a login; a plain path is read from the file
    // without one.
    if (banco.contains(QLatin1Char(':')))
        argumentos << QStringLiteral("-u") << QStringLiteral("SYSDBA") << QStringLiteral("-p") << SenhaSysdba();
    argumentos << banco;
    QProcess gstat;
    gstat.start(QStringLiteral("fbstat"), argumentos);
    if (!gstat.waitForFinished(60000))
        return -1;
    const QString saida = QString::fromUtf8(gstat.readAllStandardOutput());
    // The colon after the label is optional, so "Oldest snapshot 42" and "total versions: 42" both
    // give 42 for their labels. No match gives -1, the same as a run that does not finish within a
    // minute.
    const auto m = QRegularExpression(rotulo + QStringLiteral(":?\\s+(\\d+)")).match(saida);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// execute() waits for gfix to end, so the caller can start a server on the file straight
// afterwards.
void SemEscritaForcada(const QString& arquivo)
{
    QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), arquivo});
}

}

// Defined here and not in the header because QTemporaryDir is only declared there, and the
// unique_ptr needs the full type to destroy it.
TServidorFirebird::TServidorFirebird() = default;

TServidorFirebird::~TServidorFirebird()
{
    // Before its folder goes.
    Matar();
}

// Returns false so that a caller can record the reason and leave in one statement.
bool TServidorFirebird::Falhar(const QString& motivo)
{
    m_erro = motivo;
    return false;
}

// Needs the address that Iniciar sets. A restart picks a new port, so a path obtained before it no
// longer leads to the server and has to be asked for again.
QString TServidorFirebird::Remoto(const QString& arquivo) const
{
    return m_endereco + QLatin1Char(':') + arquivo;
}

// The environment that makes the server, and the tools run for it, read
// this folder's configuration and keep their locks and temporary files here.
static QProcessEnvironment AmbienteDaInstalacao(const QString& pasta)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("FIREBIRD"), pasta);
    ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), pasta + QStringLiteral("/lock"));
    ambiente.insert(QStringLiteral("FIREBIRD_TMP"), pasta + QStringLiteral("/tmp"));
    // Firebird's tools take these two as the default login; dropped, the caller's own account
    // cannot slip into the private installation.
    ambiente.remove(QStringLiteral("ISC_USER"));
    ambiente.remove(QStringLiteral("ISC_PASSWORD"));
    return ambiente;
}

// Written twice on a first start: with port 0 while the security database is made, when no server
// listens yet, and again with the real port before the server starts.
static bool EscreverConfiguracao(const QString& pasta, int porta)
{
    return GravarConfiguracao(pasta + QStringLiteral("/firebird.conf"),
                              QStringLiteral("# A server of its own for one test or benchmark.\n"
                                             "RemoteServicePort = %1\n"
                                             "RemoteBindAddress = 127.0.0.1\n"
                                             "SecurityDatabase = %2/security3.fdb\n"
                                             "UdfAccess = None\n")
                                  .arg(porta)
                                  .arg(pasta));
}

bool TServidorFirebird::PrepararInstalacao()
{
    m_pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velkor-firebird-XXXXXX"));
    if (!m_pasta->isValid())
        return Falhar(QStringLiteral("pasta do servidor não criada: ") + m_pasta->errorString());
    const QString pasta = m_pasta->path();
    const QFileInfoList itens =
        QDir(QString::fromLatin1(kInstalacao)).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& item : itens) {
        const QString destino = pasta + QLatin1Char('/') + item.fileName();
        // These two are written below. Were they linked, opening them for writing would follow the
        // link and truncate the installed server's own files.
        if (item.fileName() == QLatin1String("firebird.conf") || item.fileName() == QLatin1String("databases.conf"))
            continue;
        if (item.fileName() == QLatin1String("intl")) {
            // Copied, not linked: through a link to the character sets'
            // module the server knows none of them ("CHARACTER SET WIN1252
            // is not defined").
            QDir().mkpath(destino);
            for (const QFileInfo& arquivo : QDir(item.absoluteFilePath()).entryInfoList(QDir::Files))
                if (!QFile::copy(arquivo.absoluteFilePath(), destino + QLatin1Char('/') + arquivo.fileName()))
                    return Falhar(QStringLiteral("%1 não copiado para a pasta do servidor %2")
                                      .arg(arquivo.absoluteFilePath(), pasta));
        } else if (!QFile::link(item.absoluteFilePath(), destino)) {
            return Falhar(QStringLiteral("%1 não ligado na pasta do servidor %2").arg(item.absoluteFilePath(), pasta));
        }
    }
    // The folders and both configuration files must be there before isql runs, since its
    // environment points at them.
    if (!QDir(pasta).mkpath(QStringLiteral("lock")) || !QDir(pasta).mkpath(QStringLiteral("tmp")) ||
        !GravarConfiguracao(pasta + QStringLiteral("/databases.conf"), QStringLiteral("# No aliases.\n")) ||
        !EscreverConfiguracao(pasta, 0))
        return Falhar(QStringLiteral("configuração do servidor não gravada em ") + pasta);
    // Its security database, made by the embedded engine under this
    // folder's configuration: SYSDBA and his password, nothing else.
    QProcess isql;
    isql.setProcessEnvironment(AmbienteDaInstalacao(pasta));
    // With -bail isql stops at the first failing statement and ends with an error code, which the
    // check below relies on.
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-bail")});
    isql.write(QStringLiteral("CREATE DATABASE '%1/security3.fdb' USER 'SYSDBA';\n"
                              "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\nCOMMIT;\n")
                   .arg(pasta, QString::fromLatin1(kSenhaPropria))
                   .toUtf8());
    // Ends isql's input. Without it isql would go on waiting for statements until the time limit.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(PrazosTeste::kProcessoMs) || isql.exitCode() != 0)
        return Falhar(QStringLiteral("a base de segurança do servidor não foi criada (isql-fb): ") +
                      QString::fromLocal8Bit(isql.readAllStandardError() + isql.readAllStandardOutput()).trimmed());
    return true;
}

// A first start goes through all the steps in order: installation, port, configuration, process,
// connection. With an existing server none of them is needed, and one connection attempt decides
// the result.
bool TServidorFirebird::Iniciar(const QString& banco)
{
    m_erro.clear();
    const QString motivo = ServidorFirebird::MotivoIndisponivel();
    if (!motivo.isEmpty())
        return Falhar(motivo);
    // A trial connection whose object goes at the end of the call. Success is the absence of an
    // exception; EErroBanco carries the reason to the callers below.
    const auto conectar = [&] {
        TBancoDados teste;
        teste.Conectar(Remoto(banco), QStringLiteral("SYSDBA"), ServidorFirebird::SenhaSysdba(),
                       QStringLiteral("WIN1252"));
    };
    const QString existente = ServidorExistente();
    if (!existente.isEmpty()) {
        // No process is created on this path, so Matar has nothing to kill and CpuMs answers -1.
        m_endereco = existente;
        try {
            conectar();
            return true;
        } catch (const EErroBanco& e) {
            return Falhar(
                QStringLiteral("o servidor Firebird %1 não abriu %2: %3").arg(existente, banco, e.MensagemOriginal()));
        }
    }
    // A server still running from an earlier call is ended before its process object is replaced
    // and its configuration rewritten.
    Matar();
    // After a Matar the prepared folder and its security database are used again; only the port
    // and firebird.conf are renewed.
    if (!m_pasta && !PrepararInstalacao())
        return false;
    const QString pasta = m_pasta->path();
    const int porta = PortaLivre();
    if (porta <= 0)
        return Falhar(QStringLiteral("nenhuma porta livre para o servidor Firebird"));
    // The server reads its port when it starts, so the file has to be written first.
    if (!EscreverConfiguracao(pasta, porta))
        return Falhar(QStringLiteral("configuração do servidor não gravada em ") + pasta);
    m_endereco = QStringLiteral("localhost/%1").arg(porta);
    const QString saida = pasta + QStringLiteral("/servidor.txt");
    m_processo = std::make_unique<QProcess>();
    m_processo->setProcessEnvironment(AmbienteDaInstalacao(pasta));
    // Both streams share one file, quoted in the failure messages. Errors are appended because a
    // second truncating open would wipe what the first stream had written.
    m_processo->setStandardOutputFile(saida);
    m_processo->setStandardErrorFile(saida, QIODevice::Append);
    // A test or benchmark killed (a time limit, Ctrl+C) takes its server
    // with it.
    m_processo->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Linux ties the death signal to the thread that starts the child, not to the whole process:
    // called from a short-lived thread, this would lose the server when that thread ends.
    m_processo->start(QString::fromLatin1(kServidor), {});
    // Only says that the program was launched; whether it serves the database is settled by the
    // loop below.
    if (!m_processo->waitForStarted(PrazosTeste::kProcessoMs))
        return Falhar(QStringLiteral("%1 não iniciou: %2").arg(QString::fromLatin1(kServidor), m_processo->errorString()));
    // Ready when it takes a connection. Not listening yet is a network
    // error; any other answer (a missing file, a refused login) is final.
    QString ultimo;
    // The pause sits in the loop's step, so the first attempt is immediate and the next ones come
    // 100 ms after a failure, until the 120 s have passed.
    for (QDeadlineTimer prazo(PrazosTeste::kProcessoMs); !prazo.hasExpired(); QThread::msleep(100)) {
        try {
            conectar();
            return true;
        } catch (const EErroBanco& e) {
            if (!TBancoDados::EhConexaoPerdida(e))
                return Falhar(QStringLiteral("o servidor Firebird em %1 não abriu %2: %3")
                                  .arg(m_endereco, banco, e.MensagemOriginal()));
            // Kept for the message after the loop, which would otherwise have only the time limit
            // to report.
            ultimo = e.MensagemOriginal();
        }
        if (m_processo->state() == QProcess::NotRunning)
            return Falhar(QStringLiteral("o servidor Firebird da porta %1 terminou ao iniciar (código %2): %3")
                              .arg(porta)
                              .arg(m_processo->exitCode())
                              .arg(SaidaDoServidor(saida)));
    }
    return Falhar(QStringLiteral("o servidor Firebird em %1 não atendeu em %2 s: %3 %4")
                      .arg(m_endereco)
                      .arg(PrazosTeste::kProcessoMs / 1000)
                      .arg(ultimo, SaidaDoServidor(saida)));
}

// SIGKILL cannot be caught, so the server gets no chance to close its databases. With no process,
// or one already ended, the call does nothing.
void TServidorFirebird::Matar()
{
    if (m_processo && m_processo->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_processo->processId()), SIGKILL);
        // Collects the ended child so that state() becomes NotRunning, which CpuMs and a later
        // Matar look at.
        m_processo->waitForFinished(5000);
    }
}

double TServidorFirebird::CpuMs() const
{
    if (!m_processo || m_processo->state() == QProcess::NotRunning)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_processo->processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis: utime and stime
    // are the 12th and 13th of them, in clock ticks.
    const QByteArray linha = stat.readAll();
    // The command's name may itself hold spaces or parentheses, so the split starts after the last
    // one, past ") ". Index 0 is then the process state, the file's 3rd field, which puts utime
    // (14th) at index 11 and stime (15th) at 12.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13)
        return -1;
    // Ticks to milliseconds: at 100 ticks a second, 150 of user time and 50 of system time give
    // 200 * 1000 / 100 = 2000.
    return double(campos[11].toLongLong() + campos[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
