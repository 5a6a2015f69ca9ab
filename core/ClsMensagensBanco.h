#pragma once
// Portuguese messages for the database refusals a user meets in daily work
// (another workstation editing the same record, a duplicate, a record still
// referred to, a text too long). The server's own text goes to the log.
#include <QList>
#include <QString>

namespace MensagensBanco {
// The message for the user of an error with these Firebird status codes;
// empty when the error is none of the common refusals.
QString ParaUsuario(const QList<long>& codigos);
// Another workstation holds the row: an update or lock conflict, a deadlock,
// or the wait for the lock ran out. The save wrote nothing and may be tried
// again; it is no unexpected error.
bool EhConflito(const QList<long>& codigos);
}
