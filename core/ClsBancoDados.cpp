/*
 * Manages one attachment to a Firebird database and the transactions that run on it. A long-lived
 * read transaction serves plain reads, a write transaction opens on demand and ends in Confirmar
 * or Cancelar, and a snapshot shared by an action's reads ends when the event loop next runs.
 * Write units can be put aside on a stack while an inner one runs. Statements register here so
 * that their cursors are closed before their transaction ends. Database events arrive on the
 * engine's thread and are queued to this object, and engine errors pass through Lancar, which
 * sorts them into lost connection, conflict and others.
 */
#include "ClsBancoDados.h"

#include "ClsComandoSQL.h"
#include "ClsFirebird.h"
#include "ClsMensagensBanco.h"
#include "ClsTexto.h"
#include "ClsWin1252.h"

#include <QMetaObject>
#include <QSet>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

using namespace Firebird;

// One registration of at most 15 event names. The engine calls back on its
// own thread; the buffer is copied under a lock and handed to the GUI thread.
//
// A block is never freed: the engine's delivery thread (embedded) may call it
// back after its registration was cancelled, and the remote client may call
// it after releasing its own reference, so no lifetime on our side is safe.
// A deactivated block answers nothing; a few hundred bytes per registration
// (one per connection) stay until the process ends.
class TBlocoEventos : public IEventCallbackImpl<TBlocoEventos, CheckStatusWrapper> {
public:
    static TBlocoEventos* Criar(TBancoDados* banco, const QStringList& nomes)
    {
        // The lock and the list are allocated and held by reference on purpose: plain statics
        // would be destroyed at process exit, while the engine's thread may still call a block.
        static std::mutex& trava = *new std::mutex;
        static std::vector<std::unique_ptr<TBlocoEventos>>& blocos = *new std::vector<std::unique_ptr<TBlocoEventos>>;
        std::lock_guard<std::mutex> guarda(trava);
        blocos.push_back(std::unique_ptr<TBlocoEventos>(new TBlocoEventos(banco, nomes)));
        return blocos.back().get();
    }

    // The references the engine takes and gives back; nothing is freed.
    void addRef() override { ++m_refs; }
    // The count starts at 1 and reaching 0 only changes the answer; the object stays in the list
    // kept by Criar.
    int release() override { return --m_refs > 0 ? 1 : 0; }

private:
    // Builds the event buffer: a version byte, then for each name a length byte, its characters
    // and a four-byte count starting at zero. A single name ABC gives 1 + 1 + 3 + 4 = 9 bytes.
    TBlocoEventos(TBancoDados* banco, const QStringList& nomes) : m_banco(banco), m_nomes(nomes)
    {
        m_epb.push_back(1);  // EPB_version1
        for (const QString& nome : nomes) {
            const QByteArray bytes = nome.toLatin1();
            // The length has one byte in this format, so a name may take at most 255 bytes.
            m_epb.push_back(static_cast<unsigned char>(bytes.size()));
            m_epb.insert(m_epb.end(), bytes.begin(), bytes.end());
            m_epb.insert(m_epb.end(), 4, 0);
        }
    }

public:

    void eventCallbackFunction(unsigned length, const unsigned char* events) override
    {
        // The whole delivery runs under the lock that Desativar takes: once
        // the block is deactivated no delivery is still writing into it, and
        // a late alert answers nothing.
        std::lock_guard<std::mutex> trava(m_trava);
        if (!m_ativo.load() || length == 0 || events == nullptr)
            return;
        // The engine's buffer is only good during this call, so the counts are copied before the
        // lock is let go.
        m_recebido.assign(events, events + length);
        if (m_esperandoInicial) {
            // The first alert only carries the starting counts: it is taken
            // by the registering thread, never passed on.
            m_inicialChegou = true;
            m_inicial.notify_all();
            return;
        }
        TBancoDados* banco = m_banco;
        // Queued, because this runs on the engine's thread while AlertaRecebido uses the
        // attachment and emits signals on the thread of the database object.
        QMetaObject::invokeMethod(
            banco, [banco, this] {
                // Asked again on arrival: the block may have been deactivated between the queuing
                // and the running of this call.
                if (m_ativo.load())
                    banco->AlertaRecebido(this);
            },
            Qt::QueuedConnection);
    }

    // Registers and takes the starting counts before returning, so that an
    // event posted right after registration is never mistaken for them.
    void Registrar(IAttachment* anexo)
    {
        {
            // Both flags are set before Armar, since the first alert can arrive on the engine's
            // thread before queEvents has returned.
            std::lock_guard<std::mutex> trava(m_trava);
            m_esperandoInicial = true;
            m_inicialChegou = false;
        }
        Armar(anexo);
        bool chegou;
        {
            std::unique_lock<std::mutex> trava(m_trava);
            // The condition also covers an alert that came before the wait began, for which the
            // notification alone would be lost. The lock is released while waiting, so the
            // callback can enter.
            chegou = m_inicial.wait_for(trava, std::chrono::seconds(3), [this] { return m_inicialChegou; });
            m_esperandoInicial = false;
            // The starting counts become the base that Disparados compares with. After a timeout
            // the base and the registration stay as they are.
            if (chegou)
                m_epb = m_recebido;
        }
        if (chegou) {
            // A registration answers once. The used one is released without cancelling, and a new
            // one is queued with the counts just taken.
            LiberarRegistro(false);
            Armar(anexo);
        }
    }

    void Armar(IAttachment* anexo)
    {
        // The engine alerts once a count passes the one sent in m_epb, so that buffer must hold
        // the latest counts seen before this call.
        m_eventos = Fb::Chamar([&](ThrowStatusWrapper* st) {
            return anexo->queEvents(st, this, unsigned(m_epb.size()), m_epb.data());
        });
    }

    // Names whose count rose since the last alert; then the counts are kept.
    QStringList Disparados()
    {
        // Works on a copy taken under the lock, because the engine's thread may write m_recebido
        // at the same time.
        std::vector<unsigned char> recebido;
        {
            std::lock_guard<std::mutex> trava(m_trava);
            recebido = m_recebido;
        }
        QStringList nomes;
        // Both buffers must have the same layout, as the positions below are worked out from m_epb
        // and used on both. Otherwise no name is reported and the base is kept.
        if (recebido.size() != m_epb.size())
            return nomes;
        // Starts after the version byte. For a first name ABC the length is at 1, pos moves to 5,
        // the count takes bytes 5 to 8, and the next name starts at 9.
        size_t pos = 1;
        for (const QString& nome : m_nomes) {
            const size_t tamanho = m_epb[pos];
            pos += 1 + tamanho;
            // Reads four bytes, least significant first: 2, 1, 0, 0 gives 2 + 256 = 258.
            const auto contagem = [&](const std::vector<unsigned char>& b) {
                return quint32(b[pos]) | quint32(b[pos + 1]) << 8 | quint32(b[pos + 2]) << 16 |
                       quint32(b[pos + 3]) << 24;
            };
            if (contagem(recebido) != contagem(m_epb))
                nomes.append(nome);
            pos += 4;
        }
        // The counts just compared become the new base, so the same posting is not reported twice
        // and the next Armar waits for newer ones.
        m_epb = recebido;
        return nomes;
    }

    void LiberarRegistro(bool cancelar)
    {
        // Without a registration there is nothing to do, so a block may be released again, as when
        // it was used up and not armed anew.
        if (!m_eventos)
            return;
        // Cancelling is for a registration still waiting. A failure is left in the local status,
        // as this also runs while the connection is being closed.
        if (cancelar) {
            CheckStatusWrapper st(Fb::Master()->getStatus());
            m_eventos->cancel(&st);
            st.dispose();
        }
        m_eventos->release();
        m_eventos = nullptr;
    }

    void Desativar()
    {
        // Taking the lock waits for a delivery already under way; when this returns, later ones
        // find m_ativo false.
        std::lock_guard<std::mutex> trava(m_trava);
        m_ativo.store(false);
    }

private:
    TBancoDados* m_banco;
    QStringList m_nomes;
    // The counts last accepted, in the layout sent to the engine. The engine's thread writes only
    // to m_recebido.
    std::vector<unsigned char> m_epb;
    // The counts of the latest alert, guarded by m_trava.
    std::vector<unsigned char> m_recebido;
    std::mutex m_trava;
    std::atomic<int> m_refs{1};
    std::atomic<bool> m_ativo{true};
    std::condition_variable m_inicial;
    bool m_esperandoInicial = false;
    bool m_inicialChegou = false;
    IEvents* m_eventos = nullptr;
};

namespace {
QByteArray CaminhoBytes(const QString& caminho)
{
    return caminho.toUtf8();
}

// A transaction with the given parameter tags.
ITransaction* IniciarComTags(ThrowStatusWrapper* st, IAttachment* anexo, std::initializer_list<unsigned char> tags)
{
    IXpbBuilder* tpb = Fb::Util()->getXpbBuilder(st, IXpbBuilder::TPB, nullptr, 0);
    // The builder is disposed of on both ways out; a failed start must not leave it behind.
    try {
        for (unsigned char tag : tags)
            tpb->insertTag(st, tag);
        ITransaction* transacao = anexo->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
        tpb->dispose();
        return transacao;
    } catch (...) {
        tpb->dispose();
        throw;
    }
}

// Reading: read-only read committed, which Firebird starts pre-committed
// (it holds back no snapshot). Writing: read-write read committed, record
// versions, no wait on a locked record.
ITransaction* IniciarTransacao(ThrowStatusWrapper* st, IAttachment* anexo, bool escrita)
{
    // Only the first tag depends on escrita. With no wait, a record locked by another transaction
    // is answered with an error at once instead of blocking the window.
    return IniciarComTags(st, anexo,
                          {static_cast<unsigned char>(escrita ? isc_tpb_write : isc_tpb_read), isc_tpb_read_committed,
                           isc_tpb_rec_version, isc_tpb_nowait});
}

// A stable read: read-only snapshot, no wait.
ITransaction* NovaLeituraEstavel(ThrowStatusWrapper* st, IAttachment* anexo)
{
    return IniciarComTags(st, anexo, {isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait});
}

IXpbBuilder* NovoDpb(ThrowStatusWrapper* st, const QString& usuario, const QString& senha)
{
    IXpbBuilder* dpb = Fb::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    // Tells Firebird that the file name and the other strings are UTF-8, which is how CaminhoBytes
    // and the lines below encode them.
    dpb->insertTag(st, isc_dpb_utf8_filename);
    dpb->insertString(st, isc_dpb_user_name, usuario.toUtf8().constData());
    if (!senha.isEmpty())
        dpb->insertString(st, isc_dpb_password, senha.toUtf8().constData());
    return dpb;
}
}

TBancoDados::TBancoDados() = default;

TBancoDados::~TBancoDados()
{
    ForcarFechamento();
}

// Creates the file and lets go of it: the attachment is local and m_anexo is not touched, so
// Conectar must follow before the new database is used.
void TBancoDados::CriarBanco(const QString& caminho, const QString& usuario, const QString& senha)
{
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = NovoDpb(st, usuario, senha);
        dpb->insertInt(st, isc_dpb_page_size, 8192);
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        // The database and this attachment use the same character set in which Win1252::Codificar
        // prepares the SQL texts below.
        dpb->insertString(st, isc_dpb_set_db_charset, "WIN1252");
        dpb->insertString(st, isc_dpb_lc_ctype, "WIN1252");
        IAttachment* anexo = nullptr;
        try {
            anexo = Fb::Provedor()->createDatabase(st, CaminhoBytes(caminho).constData(),
                                                   dpb->getBufferLength(st), dpb->getBuffer(st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        anexo->detach(st);
    });
}

void TBancoDados::Conectar(const QString& caminho, const QString& usuario, const QString& senha,
                           const QString& conjuntoCaracteres)
{
    // Whatever an earlier connection still holds is closed first, so connecting twice does not
    // leave an attachment open.
    ForcarFechamento();
    m_caminho = caminho;
    // A new attempt clears the lost mark; while it is set, starting a transaction or confirming
    // one is refused.
    m_perdida = false;
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = NovoDpb(st, usuario, senha);
        dpb->insertString(st, isc_dpb_lc_ctype, conjuntoCaracteres.toUtf8().constData());
        try {
            m_anexo = Fb::Provedor()->attachDatabase(st, CaminhoBytes(caminho).constData(),
                                                     dpb->getBufferLength(st), dpb->getBuffer(st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        // Stays open for the whole connection. If starting it fails, Conectado() is false although
        // the attachment exists, and ForcarFechamento still detaches it.
        m_leitura = IniciarTransacao(st, m_anexo, false);
    });
}

bool TBancoDados::Conectado() const
{
    return m_anexo != nullptr && m_leitura != nullptr;
}

// Closes from the inside out, with the attachment last because all the rest depends on it. Errors
// stay in a local status and are not thrown, so this can run from the destructor and on a dead
// connection.
void TBancoDados::ForcarFechamento()
{
    // Statements first: freeing one after its attachment hangs the embedded
    // engine and crashes the remote client.
    for (auto it = m_comandos.rbegin(); it != m_comandos.rend(); ++it)
        (*it)->Desligar();
    m_comandos.clear();
    EncerrarUnidadeLeitura();
    LiberarSavepoints();
    CancelarEventos();
    m_procedimentos.clear();
    DescartarEscrita();
    // The ones put aside end the same way, innermost first.
    while (!m_suspensas.empty()) {
        // Each unit put aside takes the place of the current one in turn, so DescartarEscrita
        // closes its cursors and undoes it in the same way.
        m_escrita = m_suspensas.back().Transacao;
        m_suspensas.pop_back();
        DescartarEscrita();
    }
    CheckStatusWrapper st(Fb::Master()->getStatus());
    if (m_leitura) {
        // A successful rollback releases the interface itself; only after an error must it be
        // released by hand. The same holds for the commits and the detach here.
        m_leitura->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            m_leitura->release();
        // Clears the errors of the rollback, which would otherwise be taken for a failure of the
        // detach below.
        st.init();
        m_leitura = nullptr;
    }
    if (m_anexo) {
        m_anexo->detach(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            m_anexo->release();
        m_anexo = nullptr;
    }
    st.dispose();
}

void TBancoDados::Registrar(TComandoSQL* comando)
{
    // The list does not own the statements: a statement must leave it through Desregistrar before
    // it is destroyed.
    m_comandos.push_back(comando);
}

void TBancoDados::Desregistrar(TComandoSQL* comando)
{
    const auto it = std::find(m_comandos.begin(), m_comandos.end(), comando);
    // A statement may be missing, since ForcarFechamento empties the list while the statement
    // objects live on.
    if (it != m_comandos.end())
        m_comandos.erase(it);
}

int TBancoDados::QuantidadeComandosPreparados() const
{
    return int(std::count_if(m_comandos.begin(), m_comandos.end(),
                             [](const TComandoSQL* c) { return c->Preparado(); }));
}

void TBancoDados::FecharCursoresEscrita()
{
    FecharCursoresEm(m_escrita);
}

void TBancoDados::FecharCursoresEm(ITransaction* transacao)
{
    if (!transacao)
        return;
    // Only cursors open in this transaction are closed; those reading in another one, such as a
    // unit put aside, go on.
    for (TComandoSQL* comando : m_comandos)
        comando->FecharSeEm(transacao);
}

// The quiet form of Cancelar, for closing: it undoes the unit without a signal and without
// reporting a failure.
void TBancoDados::DescartarEscrita()
{
    if (!m_escrita)
        return;
    FecharCursoresEscrita();
    CheckStatusWrapper st(Fb::Master()->getStatus());
    m_escrita->rollback(&st);
    if (st.getState() & IStatus::STATE_ERRORS)
        m_escrita->release();
    st.dispose();
    m_escrita = nullptr;
}

void TBancoDados::IniciarEscrita()
{
    // An open unit is simply continued, so callers may ask for a write transaction before each
    // statement.
    if (m_escrita)
        return;
    if (m_perdida)
        LancarPerdida();
    if (!m_anexo)
        Lancar(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    try {
        m_escrita = Fb::Chamar([&](ThrowStatusWrapper* st) { return IniciarTransacao(st, m_anexo, true); });
        // Each unit gets its own number, which EscritaEncerrada carries so that listeners can tell
        // which one ended. After 7 comes 8, even if 7 is only put aside.
        m_serieEscrita = ++m_ultimaSerie;
    } catch (const EErroBanco& e) {
        Lancar(e);
    }
}

ITransaction* TBancoDados::TransacaoPara(bool escrita)
{
    if (m_perdida)
        LancarPerdida();
    if (!Conectado())
        Lancar(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    if (escrita)
        IniciarEscrita();
    // While a unit of work is open, reads go through it too and so see its changes before they are
    // confirmed.
    return m_escrita ? m_escrita : m_leitura;
}

ITransaction* TBancoDados::TransacaoDeLeitura()
{
    // Reads in the same action share one snapshot and agree with each other, whatever others
    // commit in between.
    if (m_unidadeLeitura)
        return m_unidadeLeitura;
    if (m_perdida)
        LancarPerdida();
    if (!Conectado())
        Lancar(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    try {
        m_unidadeLeitura = Fb::Chamar([&](ThrowStatusWrapper* st) { return NovaLeituraEstavel(st, m_anexo); });
    } catch (const EErroBanco& e) {
        Lancar(e);
    }
    // Whatever event loop runs next (the program's, a dialog's, a progress
    // window's) means this action's reading is over.
    if (!m_fimLeituraPedido) {
        // At most one closing call is in the queue. If the unit ends early and another begins
        // before the loop runs, the call already waiting ends the new one.
        m_fimLeituraPedido = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fimLeituraPedido = false;
                EncerrarUnidadeLeitura();
            },
            Qt::QueuedConnection);
    }
    return m_unidadeLeitura;
}

void TBancoDados::EncerrarUnidadeLeitura()
{
    // The member is emptied before the statements are told, so a read started meanwhile opens a
    // new snapshot and does not join the one that is ending.
    ITransaction* transacao = std::exchange(m_unidadeLeitura, nullptr);
    if (!transacao)
        return;
    // Cursors die with their transaction: each statement still reading in
    // it is dealt with first.
    for (TComandoSQL* comando : m_comandos)
        comando->AoEncerrarLeitura(transacao);
    // It only read: a failed commit leaves nothing to undo.
    CheckStatusWrapper st(Fb::Master()->getStatus());
    // Tries commit, then rollback, and releases the interface by hand only when both fail.
    transacao->commit(&st);
    if (st.getState() & IStatus::STATE_ERRORS) {
        st.init();
        transacao->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            transacao->release();
    }
    st.dispose();
}

// On a refused commit with the connection alive, the unit stays open and the error is thrown: the
// caller must still call Cancelar or try again.
void TBancoDados::Confirmar()
{
    if (!m_escrita)
        return;
    if (m_perdida)
        LancarPerdida();
    FecharCursoresEscrita();
    try {
        // A successful commit releases the interface.
        Fb::Chamar([&](ThrowStatusWrapper* st) { m_escrita->commit(st); });
        m_escrita = nullptr;
        // What was just committed is read by whatever reads next.
        EncerrarUnidadeLeitura();
        // Emitted last, when no write unit is open and the old snapshot is gone, so a listener
        // that reads here sees the committed data.
        emit EscritaEncerrada(m_serieEscrita);
    } catch (const EErroBanco& e) {
        if (EhConexaoPerdida(e)) {
            // With the connection lost nothing can end this transaction any more, so only the
            // interface is given back.
            m_escrita->release();
            m_escrita = nullptr;
        }
        Lancar(e);
    }
}

// Unlike Confirmar, this ends the unit whatever the engine answers: a failure is still thrown, but
// only after m_escrita is empty and the signal is out.
void TBancoDados::Cancelar()
{
    if (!m_escrita)
        return;
    FecharCursoresEscrita();
    CheckStatusWrapper st(Fb::Master()->getStatus());
    m_escrita->rollback(&st);
    const bool falhou = st.getState() & IStatus::STATE_ERRORS;
    if (falhou)
        m_escrita->release();
    m_escrita = nullptr;
    // A save that ended either way (often refused for a row another
    // workstation changed) is followed by reads of what is there now.
    EncerrarUnidadeLeitura();
    if (!falhou) {
        st.dispose();
        emit EscritaEncerrada(m_serieEscrita);
        return;
    }
    // The error is built before the status is disposed of, since its codes and text are read from
    // there.
    const EErroBanco erro = Fb::ErroDe(&st);
    st.dispose();
    emit EscritaEncerrada(m_serieEscrita);
    if (m_perdida)
        LancarPerdida();
    Lancar(erro);
}

void TBancoDados::SuspenderEscrita()
{
    // Also pushed when no unit is open, as an empty entry, so that each suspension has its own
    // RetomarEscrita to match. The last number tells one suspension from another.
    m_suspensas.push_back({m_escrita, m_serieEscrita, ++m_suspensoesFeitas});
    m_escrita = nullptr;
}

void TBancoDados::RetomarEscrita()
{
    if (m_suspensas.empty())
        return;
    // The one aside comes back whatever the inner rollback answers.
    std::exception_ptr falha;
    // An inner unit still open at this point was neither confirmed nor cancelled, and is undone
    // before the outer one returns.
    if (m_escrita) {
        qWarning("Transação própria encerrada sem confirmação: desfeita.");
        try {
            Cancelar();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    const TSuspensa suspensa = m_suspensas.back();
    m_suspensas.pop_back();
    // The transaction comes back with its old number: an outer unit 7 is 7 again after an inner
    // unit 8 has ended.
    m_escrita = suspensa.Transacao;
    m_serieEscrita = suspensa.Serie;
    emit EscritaRetomada(SerieEscrita(), suspensa.Suspensao);
    // Thrown only now, when the outer unit is in place and its listeners know, so the caller can
    // still confirm or cancel it.
    if (falha)
        std::rethrow_exception(falha);
}

void TBancoDados::CriarSavepoint(const QString& nome)
{
    ExecutarSavepoint(QStringLiteral("SAVEPOINT ") + nome);
}

void TBancoDados::LiberarSavepoint(const QString& nome)
{
    ExecutarSavepoint(QStringLiteral("RELEASE SAVEPOINT ") + nome);
}

void TBancoDados::VoltarSavepoint(const QString& nome)
{
    ExecutarSavepoint(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nome);
}

void TBancoDados::ExecutarSavepoint(const QString& sql)
{
    // Opens the write unit if there is none, since a savepoint lives inside a transaction.
    ITransaction* transacao = TransacaoPara(true);
    // Statements are kept by their full text, so a name used again is prepared once. The reference
    // creates an empty entry on first use; if preparing fails it stays empty and the next call
    // tries again.
    IStatement*& comando = m_savepoints[sql];
    try {
        Fb::Chamar([&](ThrowStatusWrapper* st) {
            if (!comando) {
                const QByteArray texto = Win1252::Codificar(sql);
                comando = m_anexo->prepare(st, transacao, 0, texto.constData(), 3, 0);
                ++m_preparacoes;
            }
            comando->execute(st, transacao, nullptr, nullptr, nullptr, nullptr);
            ++m_savepointsExecutados;
        });
    } catch (const EErroBanco& e) {
        Lancar(e);
    }
}

void TBancoDados::LiberarSavepoints()
{
    CheckStatusWrapper st(Fb::Master()->getStatus());
    for (IStatement* comando : std::as_const(m_savepoints)) {
        // An entry is empty when its preparation failed.
        if (!comando)
            continue;
        comando->free(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            comando->release();
        st.init();
    }
    st.dispose();
    m_savepoints.clear();
}

// Normally the statement joins the current write unit and waits for Confirmar. With autonomo it
// runs in a transaction of its own and is committed at once, leaving an open unit untouched.
void TBancoDados::ExecutarImediato(const QString& sql, bool autonomo)
{
    const QByteArray texto = Win1252::Codificar(sql);
    ITransaction* transacao = autonomo ? nullptr : TransacaoPara(true);
    ++m_preparacoes;
    if (autonomo && !Conectado())
        Lancar(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    try {
        Fb::Chamar([&](ThrowStatusWrapper* st) {
            if (!autonomo) {
                m_anexo->execute(st, transacao, 0, texto.constData(), 3, nullptr, nullptr, nullptr, nullptr);
                return;
            }
            ITransaction* tra = m_anexo->startTransaction(st, 0, nullptr);
            try {
                m_anexo->execute(st, tra, 0, texto.constData(), 3, nullptr, nullptr, nullptr, nullptr);
                tra->commit(st);
            } catch (...) {
                // A second status is used for the rollback, so that the error being passed on in
                // the first is not overwritten.
                CheckStatusWrapper st2(Fb::Master()->getStatus());
                tra->rollback(&st2);
                st2.dispose();
                throw;
            }
        });
    } catch (const EErroBanco& e) {
        Lancar(e);
    }
    // The change is already committed, and a snapshot taken before it would not show it.
    if (autonomo)
        EncerrarUnidadeLeitura();
}

TBancoDados::TFigurasMotor TBancoDados::FigurasMotor()
{
    if (m_perdida)
        LancarPerdida();
    if (!m_anexo)
        Lancar(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    const unsigned char itens[] = {isc_info_fetches, isc_info_next_transaction, isc_info_oldest_active,
                                   isc_info_oldest_snapshot, isc_info_end};
    unsigned char resposta[128] = {};
    try {
        Fb::Chamar([&](ThrowStatusWrapper* st) {
            m_anexo->getInfo(st, sizeof(itens), itens, sizeof(resposta), resposta);
        });
    } catch (const EErroBanco& e) {
        Lancar(e);
    }
    // Each answer: its item, its length in two bytes, then the number in
    // that many bytes, least significant first.
    TFigurasMotor figuras;
    for (size_t i = 0; i + 3 <= sizeof(resposta) && resposta[i] != isc_info_end;) {
        const unsigned char item = resposta[i];
        // Lengths are read low byte first: 4, 0 means 4 bytes of number, and the next answer
        // starts 3 + 4 = 7 bytes further on.
        const size_t tamanho = size_t(resposta[i + 1]) | size_t(resposta[i + 2]) << 8;
        // An answer cut short, or one whose length would run past the buffer, ends the reading;
        // the figures found so far are kept.
        if (item == isc_info_truncated || i + 3 + tamanho > sizeof(resposta))
            break;
        qint64 valor = 0;
        // Each byte is shifted by 8 more bits than the one before: 16, 39 gives 16 + 39 * 256 =
        // 10000. Bytes past the eighth do not fit and are skipped.
        for (size_t b = 0; b < tamanho && b < 8; ++b)
            valor |= qint64(resposta[i + 3 + b]) << (8 * b);
        switch (item) {
        case isc_info_fetches:
            figuras.PaginasLidas = valor;
            break;
        case isc_info_next_transaction:
            figuras.ProximaTransacao = valor;
            break;
        case isc_info_oldest_active:
            figuras.MaisAntigaAtiva = valor;
            break;
        case isc_info_oldest_snapshot:
            figuras.SnapshotMaisAntigo = valor;
            break;
        default:
            break;
        }
        i += 3 + tamanho;
    }
    return figuras;
}

void TBancoDados::RegistrarEventos(const QStringList& nomes)
{
    // A new list replaces the old one; the names are not added to those registered before.
    CancelarEventos();
    // One block takes at most 15 names, so 32 names make blocks of 15, 15 and 2.
    for (qsizetype i = 0; i < nomes.size(); i += 15) {
        auto* bloco = TBlocoEventos::Criar(this, nomes.mid(i, 15));
        // Listed before registering, so that a block whose registration throws is still found by
        // CancelarEventos.
        m_blocos.push_back(bloco);
        bloco->Registrar(m_anexo);
    }
}

void TBancoDados::CancelarEventos()
{
    for (TBlocoEventos* bloco : m_blocos) {
        // Deactivated before it is released, because cancelling may itself bring a last alert,
        // which must find the block silent.
        bloco->Desativar();
        bloco->LiberarRegistro(m_anexo != nullptr);
    }
    m_blocos.clear();
}

void TBancoDados::AlertaRecebido(TBlocoEventos* bloco)
{
    // The call was queued, so by now the block may have been replaced or the connection closed;
    // only a block still listed is handled.
    if (std::find(m_blocos.begin(), m_blocos.end(), bloco) == m_blocos.end() || !m_anexo || m_perdida)
        return;
    // Must come before Armar: it moves the base counts forward, and arming with the old ones would
    // bring the same alert again.
    const QStringList disparados = bloco->Disparados();
    // Re-arm before passing the names on: a listener may run queries, and an
    // event posted meanwhile must not be missed.
    bloco->LiberarRegistro(false);
    try {
        bloco->Armar(m_anexo);
    } catch (const EErroBanco& e) {
        // Called from the event loop: nothing may escape.
        qWarning("Eventos do banco não rearmados: %s", qPrintable(e.MensagemOriginal()));
        if (EhConexaoPerdida(e))
            PerderConexao();
        return;
    }
    // Another workstation committed: the refreshes that follow read it.
    EncerrarUnidadeLeitura();
    for (const QString& nome : disparados)
        emit EventoRecebido(nome);
}

// The description is read from the system tables once and then kept until ForcarFechamento clears
// it, so the returned reference must not be held across a reconnection.
const TInfoProcedimento& TBancoDados::Procedimento(const QString& nome)
{
    // Firebird stores unquoted names in upper case, so the trimmed upper-case form serves both as
    // the key and as the value searched for.
    const QString chave = Texto::MaiusculaAZ(nome.trimmed());
    auto it = m_procedimentos.find(chave);
    if (it != m_procedimentos.end())
        return *it;

    TInfoProcedimento info;
    TComandoSQL tipo(this);
    tipo.SetSQL(QStringLiteral("SELECT RDB$PROCEDURE_TYPE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :NOME"));
    tipo.SetParametro(QStringLiteral("NOME"), chave);
    tipo.Executar();
    if (tipo.Eof())
        throw EErroBanco(QStringLiteral("Procedimento %1 não encontrado no banco de dados.").arg(chave), {});
    // Type 1 marks a procedure that is read with SELECT; others are executed.
    info.Selecionavel = tipo.Campo(QStringLiteral("RDB$PROCEDURE_TYPE")).toInt() == 1;

    TComandoSQL params(this);
    params.SetSQL(QStringLiteral(
        "SELECT RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
        "WHERE RDB$PROCEDURE_NAME = :NOME ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
    params.SetParametro(QStringLiteral("NOME"), chave);
    params.Executar();
    for (; !params.Eof(); params.Proximo()) {
        // The system tables pad names with spaces, which would spoil a later comparison.
        const QString nomeParam = params.Campo(QStringLiteral("RDB$PARAMETER_NAME")).toString().trimmed();
        // Type 0 is an input and 1 an output. The query sorts by type and number, so both lists
        // keep the order of declaration.
        if (params.Campo(QStringLiteral("RDB$PARAMETER_TYPE")).toInt() == 0) {
            info.Entradas.append(nomeParam);
            info.ConjuntoEntradas.insert(nomeParam);
        } else {
            info.Saidas.append(nomeParam);
        }
    }
    return *m_procedimentos.insert(chave, info);
}

void TBancoDados::SetAoPerderConexao(std::function<void()> tratador)
{
    m_aoPerderConexao = std::move(tratador);
}

void TBancoDados::PerderConexao()
{
    if (m_perdida)
        return;
    // Set before the handler is called: if the handler touches the database and fails again, the
    // check above stops a second round.
    m_perdida = true;
    if (m_aoPerderConexao)
        m_aoPerderConexao();
}

// The common way out for engine errors; each path throws. The order matters: a lost connection
// comes first, then a refusal the caller expects, which is neither logged nor kept in m_recusa,
// and last the ones meant for the user.
void TBancoDados::Lancar(const EErroBanco& erro)
{
    if (m_perdida || EhConexaoPerdida(erro)) {
        if (!m_perdida)
            qWarning("Conexão com o banco de dados perdida: %s", qPrintable(erro.MensagemOriginal()));
        PerderConexao();
        throw DBConnectionException(QStringLiteral("A conexão com o banco de dados foi perdida."), erro.Codigos(),
                                    erro.MensagemOriginal());
    }
    // Its caller tries again: nothing went wrong yet.
    if (!m_recusaPrevista.isEmpty() && erro.MensagemOriginal().contains(m_recusaPrevista, Qt::CaseInsensitive))
        throw erro;
    // A conflict is an ordinary outcome with several workstations and is logged as information.
    // Another error is logged only when the user's message differs from the engine's text, which
    // would otherwise be lost.
    if (MensagensBanco::EhConflito(erro.Codigos()))
        qInfo("Gravação recusada por outra estação: %s", qPrintable(erro.MensagemOriginal()));
    else if (erro.Mensagem() != erro.MensagemOriginal())
        qWarning("Erro do banco de dados: %s", qPrintable(erro.MensagemOriginal()));
    // Kept beside the throw as the last refusal; the two cases below replace it when they change
    // the message, so both always carry the same text.
    m_recusa = TRecusa{erro};
    // Beside a unit put aside, a record referred to and not found is most
    // often that unit's own, not saved yet: the message names it.
    if (!m_suspensas.empty() && MensagensBanco::EhReferenciaAusente(erro.Codigos())) {
        const EErroBanco ausente(MensagensBanco::ReferenciaNaoSalvaNaUnidadeAberta(), erro.Codigos(),
                                 erro.MensagemOriginal());
        m_recusa = TRecusa{ausente};
        throw ausente;
    }
    if (MensagensBanco::EhConflito(erro.Codigos())) {
        // With a unit of work put aside the row may be held by that unit:
        // the window that opened this one, on this same workstation.
        const QString mensagem = m_suspensas.empty() ? erro.Mensagem() : MensagensBanco::ConflitoComUnidadeAberta();
        m_recusa = TRecusa{EErroBanco(mensagem, erro.Codigos(), erro.MensagemOriginal())};
        throw EConflitoBanco(mensagem, erro.Codigos(), erro.MensagemOriginal());
    }
    throw erro;
}

// For as long as this object lives, Lancar passes on errors containing this text without logging
// them. The previous text is kept, so such scopes can be nested.
TBancoDados::TRecusaPrevista::TRecusaPrevista(TBancoDados* banco, const QString& nome)
    : m_banco(banco), m_anterior(std::exchange(banco->m_recusaPrevista, nome))
{
}

TBancoDados::TRecusaPrevista::~TRecusaPrevista()
{
    // Puts back the outer scope's text, also when the scope is left by an exception.
    m_banco->m_recusaPrevista = m_anterior;
}

void TBancoDados::LancarPerdida() const
{
    throw DBConnectionException(QStringLiteral("A conexão com o banco de dados foi perdida."), {isc_network_error},
                                QStringLiteral("connection lost to database"));
}

bool TBancoDados::EhConexaoPerdida(const EErroBanco& erro)
{
    // isc_bad_db_handle is among the codes, so the error raised here for a database that is not
    // open also counts as a lost connection and runs the handler.
    static const QSet<long> codigos = {isc_network_error, isc_net_read_err,  isc_net_write_err,
                                       isc_lost_db_connection, isc_conn_lost, isc_att_shutdown,
                                       isc_shutdown,      isc_bad_db_handle};
    for (long c : erro.Codigos())
        if (codigos.contains(c))
            return true;
    // The texts the server and the client library use, for errors that come
    // without codes.
    const QString& m = erro.Mensagem();
    // Only the first 26 characters are compared, the length of the fixed part, because the
    // server's text goes on after it.
    return m.left(26) == QLatin1String("Unable to complete network") ||
           m == QLatin1String("Cannot perform operation -- DB is not open") ||
           m == QLatin1String("connection lost to database") ||
           m == QLatin1String("Error writing data to the connection");
}

bool TBancoDados::EhViolacaoChaveEstrangeira(const Excecao& erro)
{
    // A database error is judged by its code or by the engine's own text, as its message may have
    // been reworded for the user. Any other exception has only its message to go by.
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->PossuiCodigo(isc_foreign_key) ||
               banco->MensagemOriginal().left(24) == QLatin1String("violation of FOREIGN KEY");
    return erro.Mensagem().left(24) == QLatin1String("violation of FOREIGN KEY");
}
