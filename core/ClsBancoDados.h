#pragma once
// The database component of the program: one attachment, its transactions,
// the statements prepared on it, the registered database events, and the
// metadata of stored procedures.
//
// Reading (grids, and any SELECT outside a unit of work) runs in one read-only
// read-committed transaction. Firebird starts such a transaction
// pre-committed, so it holds no record version back however long it stays
// open (rows that carry texts are read in the unit of reading instead: see
// TransacaoDeLeitura). Writing runs in a read-write read-committed
// transaction that is begun on demand (by the outermost named begin, or by
// the first write outside one)
// and ended by a hard commit or rollback, after which the database can collect
// the versions it left behind. While it is open every statement and every
// search runs in it, so the unit of work reads its own writes; only grids keep
// to the read transaction.
//
// Used from the GUI thread only; event alerts arrive on the engine's thread
// and are handed to this object's thread with a queued call.
#include "UntExcecoes.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
class IStatement;
class ITransaction;
}

class TComandoSQL;

struct TInfoProcedimento {
    QStringList Entradas;  // input parameter names, in order
    QSet<QString> ConjuntoEntradas;  // the same, to check a call's names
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

    // Attaches and starts the read transaction. Raises EErroBanco on failure.
    void Conectar(const QString& caminho, const QString& usuario, const QString& senha,
                  const QString& conjuntoCaracteres);
    // Creates a new database file with the WIN1252 default character set.
    static void CriarBanco(const QString& caminho, const QString& usuario, const QString& senha);

    bool Conectado() const;
    // Closes what the connection opened, in order: the statements still
    // prepared on it (their owners keep harmless empty objects), the write
    // transaction without committing, the events, the attachment.
    void ForcarFechamento();

    // The write transaction (read_committed, rec_version, nowait).
    void IniciarEscrita();
    bool EmEscrita() const { return m_escrita != nullptr; }
    // Hard commit of the write transaction; nothing when none is open. A
    // failed commit raises and leaves it open, for the caller to roll back.
    void Confirmar();
    // Hard rollback; the transaction is gone afterwards even when it raises.
    void Cancelar();
    void CriarSavepoint(const QString& nome);
    void LiberarSavepoint(const QString& nome);
    void VoltarSavepoint(const QString& nome);

    // Work that must last whatever the open write transaction does (a
    // registration opened from inside another window's unit of work) runs
    // in a write transaction of its own on this same attachment:
    // SuspenderEscrita puts the open one aside untouched (its pending
    // writes, its locks, its cursors) and statements run as if none were
    // open; RetomarEscrita rolls back whatever was begun meanwhile and is
    // still open, and brings the one put aside back. The two are separate
    // transactions: a row the one aside holds is a conflict at once (no
    // wait), and what the inner one commits the one aside reads at its next
    // statement (read committed). They nest.
    void SuspenderEscrita();
    void RetomarEscrita();
    int QuantidadeSuspensas() const { return int(m_suspensas.size()); }
    // The number of the open write transaction, a new one for each begun
    // on this connection; 0 when none is open. What was read in a write
    // transaction is told apart by it when one ends or comes back.
    quint64 SerieEscrita() const { return m_escrita ? m_serieEscrita : 0; }
    // How many times a write transaction was put aside on this connection:
    // a read made while one was aside has a mark at least as high as the
    // suspension's.
    quint64 SuspensoesFeitas() const { return m_suspensoesFeitas; }

    // The transaction a statement runs in: the write transaction when one is
    // open, or when the statement writes (which begins it); the read
    // transaction otherwise.
    Firebird::ITransaction* TransacaoPara(bool escrita);
    Firebird::ITransaction* TransacaoLeitura() const { return m_leitura; }
    // The unit of reading. Rows that carry texts (blobs) cannot be read in
    // the read transaction: it holds no snapshot, so another workstation's
    // commit could free a row's text between the row's fetch and the text's
    // read ("BLOB not found"), or give its place to another row's new text.
    // Outside a unit of work they are read in a read-only snapshot, the row
    // and its texts as one: the first statement with texts begins it, and
    // every statement with texts that follows reads in it too, until the
    // program goes back to its event loop, a write transaction of this
    // connection ends (committed or rolled back), or a database event
    // arrives. Then it ends, and the next read with texts begins another:
    // one transaction for what a user action reads, not one per statement,
    // and none held while the program waits for the user (garbage
    // collection goes on). Reads without texts keep to the
    // read transaction: committed work as it is at each statement. What a
    // statement still had open in the unit is dealt with as it ends: a
    // data set's cursor (TComandoSQL::SetRetomavel) is closed, to be run
    // again from the row it stopped at; any other one's remaining rows are
    // read at once, and handed out as they are asked for.
    //
    // The open unit of reading, begun when there is none.
    Firebird::ITransaction* TransacaoDeLeitura();
    void EncerrarUnidadeLeitura();

    // Runs a statement without parameters in the write transaction (or in its
    // own transaction, committed at once, when `autonomo`).
    void ExecutarImediato(const QString& sql, bool autonomo = false);

    // Registers the event names (blocks of at most 15 each). Alerts of other
    // names are never delivered; the first alert of each block only carries
    // the starting counts and is not passed on.
    void RegistrarEventos(const QStringList& nomes);
    void CancelarEventos();

    const TInfoProcedimento& Procedimento(const QString& nome);

    // Run once, the first time an operation finds the connection lost; the
    // connection is marked lost before, so whatever the handler does (a
    // window with its own event loop) nothing reaches it a second time.
    void SetAoPerderConexao(std::function<void()> tratador);
    bool ConexaoPerdida() const { return m_perdida; }
    void PerderConexao();
    // Raises a database error the way the layer reports it: a lost
    // connection as DBConnectionException (after PerderConexao), a row held
    // by another workstation as EConflitoBanco, anything else as it is; the
    // server's text goes to the log ("Erro do banco de dados: …"), but for a
    // conflict, which the user is told to try again ("Gravação recusada por
    // outra estação: …"), and a refusal foreseen (TRecusaPrevista).
    [[noreturn]] void Lancar(const EErroBanco& erro);
    // The error every operation raises once the connection is lost.
    [[noreturn]] void LancarPerdida() const;
    static bool EhConexaoPerdida(const EErroBanco& erro);
    static bool EhViolacaoChaveEstrangeira(const Excecao& erro);

    // The last refusal raised on this connection (any database error but a
    // lost connection), for whoever must say why a save that caught it
    // answered false; null when none since it was forgotten. Every name
    // begun (TDatabaseAccess::IniciaTransacao) forgets it: a save starts
    // clean. `Avisada` marks a conflict already told to the user.
    struct TRecusa {
        EErroBanco Erro;
        bool Avisada = false;
    };
    TRecusa* UltimaRecusa() { return m_recusa ? &*m_recusa : nullptr; }
    void EsquecerRecusa() { m_recusa.reset(); }

    // A refusal its caller deals with by trying again (a document number
    // another workstation took meanwhile): while one of these lives, an
    // error whose server text names `nome` (a constraint) is raised as
    // always, but it is neither logged as a database error nor kept as the
    // last refusal. An empty name foresees nothing (the last try, whose
    // refusal is a real failure).
    class TRecusaPrevista {
    public:
        TRecusaPrevista(TBancoDados* banco, const QString& nome);
        ~TRecusaPrevista();
        TRecusaPrevista(const TRecusaPrevista&) = delete;
        TRecusaPrevista& operator=(const TRecusaPrevista&) = delete;

    private:
        TBancoDados* m_banco;
        QString m_anterior;
    };

    // Statements prepared on this connection right now.
    int QuantidadeComandosPreparados() const;
    // Statements run on this connection since it was made (procedures
    // included): what the benchmarks and tests count a road by.
    qint64 QuantidadeExecucoes() const { return m_execucoes; }
    void ContarExecucao() { ++m_execucoes; }
    // Statements the engine compiled on this connection since it was made
    // (each immediate statement is compiled anew; a savepoint's statement
    // once per connection):
    // what a road that prepares once and runs many times is pinned by.
    qint64 QuantidadePreparacoes() const { return m_preparacoes; }
    void ContarPreparacao() { ++m_preparacoes; }
    // Savepoint statements (SAVEPOINT, RELEASE, ROLLBACK TO) run on this
    // connection since it was made: each nested unit of work costs one to
    // three of them, what a save that needs none is pinned by.
    qint64 QuantidadeSavepoints() const { return m_savepointsExecutados; }
    // The engine's own figures, asked of it on this connection: the pages
    // this attachment fetched since it was made, and the database's
    // transaction numbers (the next one, the oldest still active, the
    // oldest snapshot garbage collection must keep): what a read's cost and
    // the versions a session holds back are measured by (-1: not given).
    struct TFigurasMotor {
        qint64 PaginasLidas = -1;
        qint64 ProximaTransacao = -1;
        qint64 MaisAntigaAtiva = -1;
        qint64 SnapshotMaisAntigo = -1;
    };
    TFigurasMotor FigurasMotor();

    Firebird::IAttachment* Anexo() const { return m_anexo; }
    QString Caminho() const { return m_caminho; }

signals:
    void EventoRecebido(const QString& nome);
    // The write transaction numbered `serie` ended (committed or rolled
    // back): what was read in it lost its cursor, and a rollback took its
    // rows back.
    void EscritaEncerrada(quint64 serie);
    // The write transaction `serie` came back from aside (RetomarEscrita),
    // put aside at the suspension marked `suspensao`: a read made through the
    // unit meanwhile read elsewhere.
    void EscritaRetomada(quint64 serie, quint64 suspensao);

private:
    friend class TBlocoEventos;
    friend class TComandoSQL;
    void AlertaRecebido(TBlocoEventos* bloco);
    void Registrar(TComandoSQL* comando);
    void Desregistrar(TComandoSQL* comando);
    // Cursors die with their transaction: the statements reading in the
    // write transaction close theirs before it ends.
    void FecharCursoresEscrita();
    void FecharCursoresEm(Firebird::ITransaction* transacao);
    void DescartarEscrita();
    void ExecutarSavepoint(const QString& sql);
    void LiberarSavepoints();

    Firebird::IAttachment* m_anexo = nullptr;
    Firebird::ITransaction* m_leitura = nullptr;
    Firebird::ITransaction* m_unidadeLeitura = nullptr;
    // The event loop's next pass ends the unit of reading then open.
    bool m_fimLeituraPedido = false;
    Firebird::ITransaction* m_escrita = nullptr;
    quint64 m_serieEscrita = 0;  // of m_escrita
    quint64 m_ultimaSerie = 0;
    quint64 m_suspensoesFeitas = 0;
    // The write transactions put aside, innermost last, each with its
    // number and the mark of its suspension.
    struct TSuspensa {
        Firebird::ITransaction* Transacao;
        quint64 Serie;
        quint64 Suspensao;
    };
    std::vector<TSuspensa> m_suspensas;
    QString m_caminho;
    std::vector<TBlocoEventos*> m_blocos;
    std::vector<TComandoSQL*> m_comandos;
    QHash<QString, TInfoProcedimento> m_procedimentos;
    std::function<void()> m_aoPerderConexao;
    bool m_perdida = false;
    qint64 m_execucoes = 0;
    qint64 m_preparacoes = 0;
    qint64 m_savepointsExecutados = 0;
    std::optional<TRecusa> m_recusa;
    // The constraint a TRecusaPrevista names now ("" none).
    QString m_recusaPrevista;
    // Savepoint statements prepared once per connection, by text (a nested
    // save begins and ends one each time, hundreds in an import).
    QHash<QString, Firebird::IStatement*> m_savepoints;
};
