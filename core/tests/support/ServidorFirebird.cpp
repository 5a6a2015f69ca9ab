#include "ServidorFirebird.h"

#include "ClsBancoDados.h"
#include "PrazosTeste.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {
const char* kServidor = "/usr/sbin/firebird";

bool Conecta(const QString& caminho)
{
    try {
        TBancoDados teste;
        teste.Conectar(caminho, QStringLiteral("SYSDBA"), ServidorFirebird::SenhaSysdba(), QStringLiteral("WIN1252"));
        return true;
    } catch (const Excecao&) {
        return false;
    }
}
}

namespace ServidorFirebird {

QString SenhaSysdba()
{
    QFile arquivo(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    const auto m =
        QRegularExpression(QStringLiteral("ISC_PASSWORD=\"?([^\"\\n]*)")).match(QString::fromUtf8(arquivo.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool Disponivel()
{
    if (!QFile::exists(QString::fromLatin1(kServidor)) || SenhaSysdba().isEmpty())
        return false;
    // A server that answers refuses the missing file; none answering is a
    // network error.
    try {
        TBancoDados teste;
        teste.Conectar(QStringLiteral("localhost:/velkor/nao/existe.fdb"), QStringLiteral("SYSDBA"), SenhaSysdba(),
                       QStringLiteral("WIN1252"));
        return false;
    } catch (const EErroBanco& e) {
        return TBancoDados::EhConexaoPerdida(e);
    }
}

qint64 Gstat(const QString& banco, const QStringList& opcoes, const QString& rotulo)
{
    QStringList argumentos = opcoes;
    if (banco.contains(QLatin1Char(':')))
        argumentos << QStringLiteral("-u") << QStringLiteral("SYSDBA") << QStringLiteral("-p") << SenhaSysdba();
    argumentos << banco;
    QProcess gstat;
    gstat.start(QStringLiteral("fbstat"), argumentos);
    if (!gstat.waitForFinished(60000))
        return -1;
    const QString saida = QString::fromUtf8(gstat.readAllStandardOutput());
    const auto m = QRegularExpression(rotulo + QStringLiteral(":?\\s+(\\d+)")).match(saida);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

void SemEscritaForcada(const QString& arquivo)
{
    QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), arquivo});
}

}

bool TServidorFirebird::Iniciar(const QString& banco)
{
    m_processo = std::make_unique<QProcess>();
    m_processo->setProcessChannelMode(QProcess::ForwardedChannels);
    m_processo->start(QString::fromLatin1(kServidor), {});
    if (!m_processo->waitForStarted(PrazosTeste::kProcessoMs))
        return false;
    // Ready when it takes a connection; a server that ended will never take one.
    for (QDeadlineTimer prazo(PrazosTeste::kProcessoMs); !prazo.hasExpired(); QThread::msleep(100)) {
        if (Conecta(QStringLiteral("localhost:") + banco))
            return true;
        if (m_processo->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

void TServidorFirebird::Matar()
{
    if (m_processo && m_processo->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_processo->processId()), SIGKILL);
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
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13)
        return -1;
    return double(campos[11].toLongLong() + campos[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
