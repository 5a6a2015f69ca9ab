#pragma once
// The database component of the program: one attachment, the one long-lived
// transaction (only ever committed or rolled back with retaining), savepoints,
// the registered database events, and the metadata of stored procedures.
// Used from the GUI thread only; event alerts arrive on the engine's thread
// and are handed to this object's thread with a queued call.
#include "UntExcecoes.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
}

struct TInfoProcedimento {
    QStringList Entradas;  // input parameter names, in order
    QStringList Saidas;    // output parameter names, in order
    bool Selecionavel = false;
};

class TBlocoEventos;

class TBancoDados : public QObject {
    Q_OBJECT
public:
    TBancoDados();
    ~TBancoDados() override;
    TBancoDados(const TBancoDados&) = delete;
    TBancoDados& operator=(const TBancoDados&) = delete;

    // Attaches and starts the long-lived transaction (read_committed,
    // rec_version, nowait). Raises EErroBanco on failure.
    void Conectar(const QString& caminho, const QString& usuario, const QString& senha,
                  const QString& conjuntoCaracteres);
    // Creates a new database file with the WIN1252 default character set.
    static void CriarBanco(const QString& caminho, const QString& usuario, const QString& senha);

    bool Conectado() const;
    // Closes without committing: whatever is pending is lost.
    void ForcarFechamento();

    void ConfirmarRetendo();
    void CancelarRetendo();
    void CriarSavepoint(const QString& nome);
    void LiberarSavepoint(const QString& nome);
    void VoltarSavepoint(const QString& nome);

    // Runs a statement without parameters in the long-lived transaction (or in
    // its own transaction, committed at once, when `autonomo`).
    void ExecutarImediato(const QString& sql, bool autonomo = false);

    // Registers the event names (blocks of at most 15 each). Alerts of other
    // names are never delivered; the first alert of each block only carries
    // the starting counts and is not passed on.
    void RegistrarEventos(const QStringList& nomes);
    void CancelarEventos();

    const TInfoProcedimento& Procedimento(const QString& nome);

    // Called with every database error seen by the layer; a lost connection
    // is passed to the handler set here (the connection-error window).
    void SetAoPerderConexao(std::function<void()> tratador);
    void VerificarErro(const EErroBanco& erro);
    static bool EhConexaoPerdida(const EErroBanco& erro);
    static bool EhViolacaoChaveEstrangeira(const Excecao& erro);

    Firebird::IAttachment* Anexo() const { return m_anexo; }
    Firebird::ITransaction* Transacao() const { return m_transacao; }
    QString Caminho() const { return m_caminho; }

signals:
    void EventoRecebido(const QString& nome);

private:
    friend class TBlocoEventos;
    void AlertaRecebido(TBlocoEventos* bloco);
    void Liberar();

    Firebird::IAttachment* m_anexo = nullptr;
    Firebird::ITransaction* m_transacao = nullptr;
    QString m_caminho;
    std::vector<TBlocoEventos*> m_blocos;
    QHash<QString, TInfoProcedimento> m_procedimentos;
    std::function<void()> m_aoPerderConexao;
};
