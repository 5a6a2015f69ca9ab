#pragma once
// The server's service manager: a backup of a database to a file and its
// restoring, run by the engine itself (the program needs no gbak). A path
// that names a host ("servidor:/dados/velkor.fdb") talks to that server's
// service manager, and both files are the server's; a plain path uses the
// embedded engine.
#include <QString>

namespace ServicosBanco {

// Writes a backup of the database to `arquivo`. Raises EErroBanco with the
// engine's text on any failure.
void Copiar(const QString& caminhoBanco, const QString& arquivo, const QString& usuario, const QString& senha);

// Restores `arquivo` over the database, replacing it; no attachment may be
// open on it. Raises EErroBanco on any failure.
void Restaurar(const QString& arquivo, const QString& caminhoBanco, const QString& usuario, const QString& senha);

// The host part of a database path ("servidor" of "servidor:/dados/x.fdb")
// and the path on that host; an empty host for a local file (a Windows drive
// letter is no host).
struct TLocalBanco {
    QString Servidor;
    QString Arquivo;
};
TLocalBanco Separar(const QString& caminhoBanco);

}
