#pragma once
// Portuguese messages for the database refusals a user meets in daily work
// (another workstation editing the same record, a duplicate, a record still
// referred to, a text too long). The server's own text goes to the log.
#include <QList>
#include <QString>

namespace MensagensBanco {
// The message for the user of an error with these Firebird status codes
// (and the server's own text, for the errors that come without a code of
// their own); empty when the error is none of the common refusals.
QString ParaUsuario(const QList<long>& codigos, const QString& original = QString());
// Another workstation holds the row: an update or lock conflict, a deadlock,
// or the wait for the lock ran out. The save wrote nothing and may be tried
// again; it is no unexpected error.
bool EhConflito(const QList<long>& codigos);
// A text (blob) gone before it was read: another workstation's commit
// replaced it after its row was fetched, and the engine freed it (the
// invalid-id code, or its "BLOB not found" check). Read again, the row gives
// the text it holds now.
bool EhTextoLiberado(const QList<long>& codigos, const QString& original);
// A conflict met by work that runs beside a unit of work put aside (a
// registration opened from inside another window): the row may be held by
// that window of this same workstation.
QString ConflitoComUnidadeAberta();
// The record a registration refers to is not there for it, in work that runs
// beside a unit of work put aside: the record is most often the one the
// opening window holds and has not saved yet (a series for a course still
// being made), which the registration cannot see until that window saves.
bool EhReferenciaAusente(const QList<long>& codigos);
QString ReferenciaNaoSalvaNaUnidadeAberta();
}
