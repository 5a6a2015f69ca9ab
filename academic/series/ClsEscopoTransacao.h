#pragma once
// The named logical transaction of a scope: begins the name when built and,
// unless Confirmar was called, rolls it back when the scope ends, on every
// exit path. Inside another unit of work its name is a savepoint (its
// rollback undoes only its own writes); begun again under the name that
// holds the unit, it neither commits nor rolls back anything, the work goes
// with the holder's.
//
//     TEscopoTransacao transacao(QStringLiteral("PersistirSerie"));
//     ... the work ...
//     transacao.Confirmar();
//
// The same contract as the data layer's own guard, so the modules that use
// this one switch to it by name only.
#include <QString>

class TEscopoTransacao {
public:
    explicit TEscopoTransacao(const QString& nome);
    ~TEscopoTransacao();
    TEscopoTransacao(const TEscopoTransacao&) = delete;
    TEscopoTransacao& operator=(const TEscopoTransacao&) = delete;

    // Commits (the holder) or releases the savepoint (an inner name).
    void Confirmar();
    // Rolls back now rather than at the end of the scope.
    void Cancelar();

    // True when this scope holds the unit of work.
    bool Dono() const { return m_papel == Papel::Dono; }

private:
    enum class Papel { Dono, Savepoint, Nenhum };
    QString m_nome;
    Papel m_papel = Papel::Nenhum;
    bool m_encerrada = false;
};
