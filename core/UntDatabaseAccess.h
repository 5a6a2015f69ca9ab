#pragma once
// The program's single connection: the database component, the named
// logical transaction held in its write transaction, and the database events
// handed to the registered listeners.
#include "ClsBancoDados.h"
#include "ClsIDatabaseProvider.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TDatabaseAccess : public QObject, public IDatabaseProvider {
    Q_OBJECT
public:
    // The single instance: created on the first call, returned afterwards.
    static TDatabaseAccess* Create();
    static TDatabaseAccess* Instancia();
    // Frees the single instance (force-closing the connection).
    static void Destruir();

    ~TDatabaseAccess() override;

    // The 29 events the server posts, in registration order.
    static const QStringList& EventosRegistrados();

    // A path with a host ("servidor:/caminho/velkor.fdb") goes to a Firebird
    // server; a plain path opens the file with the embedded engine.
    bool Conectar(const QString& caminho, const QString& usuario, const QString& conjuntoCaracteres,
                  const QString& senha);
    bool Conectado() const { return m_conectado; }
    // A backup (.fbk) of the connected database written to `arquivo` by the
    // engine's service manager, under the connection's own user: committed
    // work only, whatever the open unit of work holds. For a database on a
    // server, `arquivo` is a path on that server (given with or without its
    // host). Raises EErroBanco with the engine's text on a failure, Excecao
    // when there is no connection.
    void CopiarBanco(const QString& arquivo) const;
    TBancoDados* Database() const { return m_banco.get(); }

    // What the program does when the connection is lost (the main program
    // shows its window). Kept across connections; empty by default.
    static void SetAoPerderConexao(std::function<void()> tratador);
    // Marks the program's connection lost, runs that handler and asks the
    // program to end; once per run, so a handler with an event loop of its
    // own never sees a second call.
    static void AvisarConexaoPerdida();

    // Named logical transaction. The outermost name begun holds the unit of
    // work: it begins the write transaction (which takes along anything
    // written outside a unit and not yet committed) and alone ends it, with a
    // hard commit or rollback. A different name begun inside it gets a
    // savepoint of its own: its commit releases the savepoint, its rollback
    // undoes only its own writes; both answer false, as they end nothing.
    // Names compare after a-to-z upper-casing. A database error raises (a
    // lost connection as DBConnectionException); a failed commit leaves the
    // unit held, for the rollback that follows. A name begun forgets the
    // connection's last refusal (TBancoDados::UltimaRecusa).
    bool IniciaTransacao(const QString& nome);
    bool ConfirmaTransacao(const QString& nome);
    bool CancelaTransacao(const QString& nome);
    QString TransacaoAtual() const { return m_transacaoAtual; }
    // Names inside the unit of work that hold a savepoint, innermost last.
    int QuantidadeAninhadas() const { return int(m_aninhadas.size()); }

    // A unit of work of its own inside the open one (TUnidadePropria holds
    // it for a scope): SuspenderUnidade puts the open unit aside, its name,
    // its savepoints and its write transaction (TBancoDados::SuspenderEscrita),
    // so the next name begun holds a new unit, committed or rolled back on
    // its own; RetomarUnidade rolls back what is still open of that one and
    // brings the unit aside back as it was. Nothing is put aside when no
    // name holds a unit (false). They nest.
    bool SuspenderUnidade();
    void RetomarUnidade();
    int QuantidadeSuspensas() const { return int(m_suspensas.size()); }

    void AdicionaOuvinte(IDatabaseListener* ouvinte) override;
    void RemoveOuvinte(IDatabaseListener* ouvinte) override;
    // A listener that raises is logged and the others are still notified.
    void NotificaOuvintes(const QString& evento) override;
    int QuantidadeOuvintes() const;
    // Slot positions, for reuse checks.
    int PosicaoOuvinte(const IDatabaseListener* ouvinte) const;

public slots:
    void EventoRecebido(const QString& evento);

private:
    TDatabaseAccess();
    void LimparAninhadas();

    std::unique_ptr<TBancoDados> m_banco;
    std::vector<IDatabaseListener*> m_ouvintes;
    QString m_transacaoAtual;
    // What the backup attaches to the service manager with: kept only in
    // memory, as long as the connection.
    QString m_usuario;
    QString m_senha;
    QStringList m_aninhadas;  // inner names, each with savepoint SVELKOR_<position>
    struct TUnidadeSuspensa {
        QString Nome;
        QStringList Aninhadas;
    };
    std::vector<TUnidadeSuspensa> m_suspensas;  // innermost last
    bool m_conectado = false;
};
