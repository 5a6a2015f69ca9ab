#pragma once
// A Firebird 3 server started on loopback by the process that needs one (a
// machine without an init system runs none), and gstat's figures about a
// database. Used by the server tests and by the benchmarks.
//
// Each server started here is a second installation of its own, beside
// whatever else runs on the machine: a free port chosen when it starts, its
// own firebird.conf, lock folder, temporary folder and security database
// (made for it, SYSDBA's password SenhaSysdba()), all in a temporary folder
// removed at the end. So another server on the default port, or another
// test or benchmark starting its own at the same time, is never reached nor
// disturbed.
//
// VELKOR_BENCH_FIREBIRD=<host>/<port> (for instance localhost/3050) uses
// that existing server instead, SYSDBA's password taken from ISC_PASSWORD:
// nothing is started nor killed, and its processor time is not known.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace ServidorFirebird {
// SYSDBA's password on the servers started here, or ISC_PASSWORD with an
// existing server.
QString SenhaSysdba();
// True when a server can be had: the server's program is installed, or an
// existing server is named.
bool Disponivel();
// Why none can be had ("" when one can).
QString MotivoIndisponivel();
// gstat's figure after `rotulo` ("Oldest snapshot", "total versions", ...),
// or -1. A path with a host is read through the server as SYSDBA.
qint64 Gstat(const QString& banco, const QStringList& opcoes, const QString& rotulo);
// Commits stop waiting for the disk: ten thousand of them otherwise wait
// ten thousand times, and what is measured does not depend on it.
void SemEscritaForcada(const QString& arquivo);
}

class TServidorFirebird {
public:
    TServidorFirebird();
    ~TServidorFirebird();
    TServidorFirebird(const TServidorFirebird&) = delete;
    TServidorFirebird& operator=(const TServidorFirebird&) = delete;

    // Starts the server (again, after Matar: on a new port) and waits until
    // `banco` answers through it. False when it does not, Erro() saying why.
    bool Iniciar(const QString& banco);
    // Why the last Iniciar failed.
    const QString& Erro() const { return m_erro; }
    // `arquivo` through this server ("localhost/<port>:<arquivo>").
    QString Remoto(const QString& arquivo) const;
    // Kills it at once, as a failing machine would.
    void Matar();
    // Milliseconds of processor the server has spent so far (all its
    // threads), or -1 when it is not running or not started here.
    double CpuMs() const;

private:
    bool PrepararInstalacao();
    bool Falhar(const QString& motivo);

    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<QProcess> m_processo;
    // "<host>/<port>" of the server.
    QString m_endereco;
    QString m_erro;
};
