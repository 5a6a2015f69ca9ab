#pragma once
// A Firebird 3 server started on loopback by the process that needs one (a
// machine without an init system runs none), and gstat's figures about a
// database. Used by the server tests and by the benchmark.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace ServidorFirebird {
// The installed server's SYSDBA password; empty when there is no server.
QString SenhaSysdba();
// True when the server is installed and no other one answers on its port.
bool Disponivel();
// gstat's figure after `rotulo` ("Oldest snapshot", "total versions", ...),
// or -1. A path with a host is read through the server as SYSDBA.
qint64 Gstat(const QString& banco, const QStringList& opcoes, const QString& rotulo);
// Commits stop waiting for the disk: ten thousand of them otherwise wait
// ten thousand times, and what is measured does not depend on it.
void SemEscritaForcada(const QString& arquivo);
}

class TServidorFirebird {
public:
    // Starts the server and waits until `banco` answers through it.
    bool Iniciar(const QString& banco);
    // Kills it at once, as a failing machine would.
    void Matar();
    // Milliseconds of processor the server has spent so far (all its
    // threads), or -1 when it is not running.
    double CpuMs() const;
    ~TServidorFirebird() { Matar(); }

private:
    std::unique_ptr<QProcess> m_processo;
};
