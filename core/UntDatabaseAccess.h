#pragma once
// The program's single connection: the database component, the named
// logical transaction that shares its one long-lived transaction, and the
// database events handed to the registered listeners.
#include "ClsBancoDados.h"
#include "ClsIDatabaseProvider.h"

#include <QObject>
#include <QStringList>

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
    TBancoDados* Database() const { return m_banco.get(); }

    // Named logical transaction. The outermost name begun holds the unit of
    // work and alone commits or rolls it back (with retaining). A different
    // name begun inside it gets a savepoint of its own: its commit releases
    // the savepoint, its rollback undoes only its own writes; both answer
    // false, as they end nothing. Names compare after a-to-z upper-casing.
    bool IniciaTransacao(const QString& nome);
    bool ConfirmaTransacao(const QString& nome);
    bool CancelaTransacao(const QString& nome);
    QString TransacaoAtual() const { return m_transacaoAtual; }

    void AdicionaOuvinte(IDatabaseListener* ouvinte) override;
    void RemoveOuvinte(IDatabaseListener* ouvinte) override;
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
    QStringList m_aninhadas;  // inner names, each with savepoint SVELKOR_<position>
    bool m_conectado = false;
};
