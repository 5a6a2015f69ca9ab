#pragma once
// The named logical transaction of a scope. Begins the name when it is
// built; unless Confirmar was called, rolls it back when the scope ends, on
// every exit path (return, exception). Nested inside another unit of work it
// is the savepoint its name already gets: its rollback undoes only its own
// writes, its commit leaves them to the outer unit. Begun again under the
// name that holds the unit, it neither commits nor rolls back anything: the
// work goes with the holder's.
//
//     TTransacaoLogica transacao(QStringLiteral("PersistirCargo"));
//     ... the work ...
//     transacao.Confirmar();
#include <QString>

class TTransacaoLogica {
public:
    // Sempre: the unit, or its savepoint inside another. SoSemUnidade: for
    // work that is a single statement, which the database undoes whole when
    // it fails: inside an open unit nothing at all (a savepoint would have
    // nothing to undo, and an import runs hundreds of such calls), the unit
    // of work when none is open.
    enum class EnEscopo { Sempre, SoSemUnidade };
    // Raises DBConnectionException when there is no connection or it is lost.
    explicit TTransacaoLogica(const QString& nome, EnEscopo escopo = EnEscopo::Sempre);
    ~TTransacaoLogica();
    TTransacaoLogica(const TTransacaoLogica&) = delete;
    TTransacaoLogica& operator=(const TTransacaoLogica&) = delete;

    // Commits (the holder) or releases the savepoint (an inner name). A
    // failure raises, and the scope's end still rolls back.
    void Confirmar();
    // Rolls back now rather than at the end of the scope.
    void Cancelar();

    // True when this scope holds the unit of work.
    bool Dono() const { return m_papel == Papel::Dono; }
    const QString& Nome() const { return m_nome; }

private:
    enum class Papel { Dono, Savepoint, Nenhum };
    QString m_nome;
    Papel m_papel = Papel::Nenhum;
    bool m_encerrada = false;
};

// What is saved inside the scope lasts whatever the window that opened it
// does afterwards: a registration opened from a search inside another
// window's unit of work (the year closing's calendar search, the course
// dialog's) commits its record and its action-log line on its own, and
// cancelling the opener never takes them back. While it lives, the open unit
// of work is put aside untouched (TDatabaseAccess::SuspenderUnidade): the
// first name begun inside holds a unit of its own, in a transaction of its
// own on the same connection, which commits without the outer unit's pending
// work; once committed, the outer unit (read committed) reads it at its next
// statement, so the search finds and chooses it. A row the outer unit holds
// is refused at once with a message that names that window (no wait). When
// the scope ends, whatever is still open inside is rolled back and the outer
// unit comes back as it was. With no unit open it does nothing: the name
// begun inside holds the unit as usual.
class TUnidadePropria {
public:
    TUnidadePropria();
    ~TUnidadePropria();
    TUnidadePropria(const TUnidadePropria&) = delete;
    TUnidadePropria& operator=(const TUnidadePropria&) = delete;

    // True when a unit was put aside.
    bool Separada() const { return m_separada; }

private:
    bool m_separada = false;
};
