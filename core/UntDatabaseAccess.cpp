/*
 * Holds the program's one connection and maps named, nestable transactions onto a write
 * transaction. The first name begun owns the commit and the rollback; inner names become
 * savepoints tracked by their position in m_aninhadas, and a whole unit can be pushed onto
 * m_suspensas while another runs. Database events arrive by signal and are passed to the listeners
 * in slot order. Create and Conectar have to come first: until there is a TBancoDados, the calls
 * that begin or end a name answer false.
 */
#include "UntDatabaseAccess.h"

#include "ClsAplicacao.h"
#include "ClsServicosBanco.h"
#include "ClsTexto.h"

#include <QDebug>

#include <exception>

#include <utility>

namespace {
// Freed by Destruir, never at exit: the client library may be gone by then.
TDatabaseAccess* g_instancia = nullptr;
// Kept outside the instance because AvisarConexaoPerdida is static and is also called when there
// is no instance or no database.
std::function<void()> g_aoPerderConexao;

QString NomeSavepoint(qsizetype posicao)
{
    // The number is the nesting position counted from 1: position 0 gives SVELKOR_1, so a name
    // repeated at another depth still has a savepoint of its own.
    return QStringLiteral("SVELKOR_%1").arg(posicao + 1);
}
}

TDatabaseAccess::TDatabaseAccess() = default;

TDatabaseAccess::~TDatabaseAccess() = default;

TDatabaseAccess* TDatabaseAccess::Create()
{
    if (!g_instancia)
        g_instancia = new TDatabaseAccess();
    return g_instancia;
}

TDatabaseAccess* TDatabaseAccess::Instancia()
{
    return g_instancia;
}

void TDatabaseAccess::Destruir()
{
    // The global is cleared before the destructor runs, so code reached during the teardown
    // already gets null from Instancia().
    std::unique_ptr<TDatabaseAccess> instancia(std::exchange(g_instancia, nullptr));
}

void TDatabaseAccess::SetAoPerderConexao(std::function<void()> tratador)
{
    g_aoPerderConexao = std::move(tratador);
}

void TDatabaseAccess::AvisarConexaoPerdida()
{
    if (Aplicacao::ConexaoPerdida())
        return;
    // Marked before the handler runs, so a call made while its window is open returns at the test
    // above.
    Aplicacao::MarcarConexaoPerdida();
    if (g_aoPerderConexao)
        g_aoPerderConexao();
    Aplicacao::SolicitarTermino();
}

const QStringList& TDatabaseAccess::EventosRegistrados()
{
    static const QStringList eventos = {
        QStringLiteral("ACOES"),           QStringLiteral("CONFIGURACOES"),
        QStringLiteral("ALUNOS"),          QStringLiteral("SERVIDORES"),
        QStringLiteral("ESCOLAS"),         QStringLiteral("ESCOLA_PROFESSOR"),
        QStringLiteral("CURSOS"),          QStringLiteral("ESCOLA_CURSO"),
        QStringLiteral("PERIODOSLETIVOS"), QStringLiteral("SERIES"),
        QStringLiteral("DISCIPLINAS"),     QStringLiteral("TURMAS"),
        QStringLiteral("TURMA_DISCIPLINA_PROFESSOR"), QStringLiteral("NOTAS"),
        QStringLiteral("AULASDADAS"),      QStringLiteral("MEDIAS"),
        QStringLiteral("CALENDARIOS"),     QStringLiteral("HISTORICOS"),
        QStringLiteral("SERIESHISTORICO"), QStringLiteral("DISCIPLINASHISTORICO"),
        QStringLiteral("ATAS"),            QStringLiteral("ALUNOSATA"),
        QStringLiteral("DISCIPLINASATA"),  QStringLiteral("NOTASATA"),
        QStringLiteral("USUARIOS"),        QStringLiteral("LIVROS"),
        QStringLiteral("PRODUTOS"),        QStringLiteral("MOVESTOQUE"),
        QStringLiteral("REFEICOES")};
    return eventos;
}

bool TDatabaseAccess::Conectar(const QString& caminho, const QString& usuario, const QString& conjuntoCaracteres,
                               const QString& senha)
{
    try {
        // Any earlier component is freed here, and pointers obtained from Database() before this
        // call end with it. After a failure further down the new one stays in m_banco, so
        // m_conectado, not a non-null Database(), tells whether the connection was made.
        m_banco = std::make_unique<TBancoDados>();
        m_banco->Conectar(caminho, usuario, senha, conjuntoCaracteres);
        m_usuario = usuario;
        m_senha = senha;
        m_transacaoAtual.clear();
        m_aninhadas.clear();
        m_suspensas.clear();
        m_banco->SetAoPerderConexao(&TDatabaseAccess::AvisarConexaoPerdida);
        // The signal is connected before the events are registered, so the first event finds its
        // receiver.
        connect(m_banco.get(), &TBancoDados::EventoRecebido, this, &TDatabaseAccess::EventoRecebido);
        m_banco->RegistrarEventos(EventosRegistrados());
        m_conectado = true;
    } catch (const std::exception& e) {
        qWarning("Falha ao conectar ao banco de dados: %s", e.what());
        m_conectado = false;
    }
    return m_conectado;
}

void TDatabaseAccess::CopiarBanco(const QString& arquivo) const
{
    if (!m_banco || !m_conectado)
        throw Excecao(QStringLiteral("Não há conexão com o banco de dados."));
    // The service manager of the database's own host (none: the embedded
    // engine); the backup file is a path on that host.
    ServicosBanco::Copiar(m_banco->Caminho(), arquivo, m_usuario, m_senha);
}

void TDatabaseAccess::LimparAninhadas()
{
    m_aninhadas.clear();
}

bool TDatabaseAccess::IniciaTransacao(const QString& nome)
{
    const QString chave = Texto::MaiusculaAZ(nome);
    if (!m_banco)
        return false;
    m_banco->EsquecerRecusa();
    // An empty m_transacaoAtual means that no unit is open. Beginning "gravar" then stores
    // "GRAVAR" and answers true; "itens" inside it gets SVELKOR_1 and answers false; "Gravar" once
    // more adds no savepoint and answers false.
    if (m_transacaoAtual.isEmpty()) {
        // Begun before the name is stored: if this raises, no unit is recorded as held.
        m_banco->IniciarEscrita();
        m_transacaoAtual = chave;
        LimparAninhadas();
        return true;
    }
    if (chave != m_transacaoAtual) {
        try {
            m_banco->CriarSavepoint(NomeSavepoint(m_aninhadas.size()));
            m_aninhadas.append(chave);
        } catch (const DBConnectionException&) {
            throw;
        } catch (const Excecao& e) {
            // Without its savepoint the inner name simply joins the outer unit.
            qWarning("Savepoint não criado: %s", e.what());
        }
    }
    return false;
}

bool TDatabaseAccess::SuspenderUnidade()
{
    if (!m_banco || m_transacaoAtual.isEmpty())
        return false;
    m_banco->SuspenderEscrita();
    // Reached only when SuspenderEscrita did not raise. The exchanges empty the current name and
    // its savepoint list, so the next name begun becomes the holder and numbers its savepoints
    // from 1 again.
    m_suspensas.push_back({std::exchange(m_transacaoAtual, QString()), std::exchange(m_aninhadas, {})});
    return true;
}

void TDatabaseAccess::RetomarUnidade()
{
    if (m_suspensas.empty())
        return;
    TUnidadeSuspensa suspensa = std::move(m_suspensas.back());
    m_suspensas.pop_back();
    if (!m_transacaoAtual.isEmpty())
        qWarning("Transação %s ainda aberta ao fim da unidade própria: desfeita.", qPrintable(m_transacaoAtual));
    // The unit aside is back even when the rollback of the inner one raises.
    std::exception_ptr falha;
    try {
        if (m_banco)
            m_banco->RetomarEscrita();
    } catch (...) {
        falha = std::current_exception();
    }
    m_transacaoAtual = std::move(suspensa.Nome);
    m_aninhadas = std::move(suspensa.Aninhadas);
    if (falha)
        std::rethrow_exception(falha);
}

bool TDatabaseAccess::ConfirmaTransacao(const QString& nome)
{
    const QString chave = Texto::MaiusculaAZ(nome);
    if (!m_banco)
        return false;
    if (!m_transacaoAtual.isEmpty() && chave == m_transacaoAtual) {
        // A failed commit raises and leaves the holder, so the caller's
        // rollback under the same name still undoes the work.
        m_banco->Confirmar();
        m_transacaoAtual.clear();
        LimparAninhadas();
        return true;
    }
    // The innermost use of a repeated name is the one ended, and names begun inside it leave the
    // list with it: with A, B and C nested, committing B releases SVELKOR_2 and leaves only A.
    const qsizetype posicao = m_aninhadas.lastIndexOf(chave);
    if (posicao >= 0) {
        const QString savepoint = NomeSavepoint(posicao);
        m_aninhadas.resize(posicao);
        try {
            m_banco->LiberarSavepoint(savepoint);
        } catch (const DBConnectionException&) {
            throw;
        } catch (const Excecao& e) {
            qWarning("Savepoint não liberado: %s", e.what());
        }
    }
    return false;
}

bool TDatabaseAccess::CancelaTransacao(const QString& nome)
{
    const QString chave = Texto::MaiusculaAZ(nome);
    if (!m_banco)
        return false;
    if (!m_transacaoAtual.isEmpty() && chave == m_transacaoAtual) {
        // The unit is over whatever the rollback answers.
        m_transacaoAtual.clear();
        LimparAninhadas();
        m_banco->Cancelar();
        return true;
    }
    const qsizetype posicao = m_aninhadas.lastIndexOf(chave);
    if (posicao >= 0) {
        const QString savepoint = NomeSavepoint(posicao);
        m_aninhadas.resize(posicao);
        // A failure here raises: the caller must not believe its writes undone.
        m_banco->VoltarSavepoint(savepoint);
        // Rolling back to a savepoint leaves the savepoint itself in place, so it is released too
        // and its number is free for the next inner name.
        m_banco->LiberarSavepoint(savepoint);
    }
    return false;
}

void TDatabaseAccess::AdicionaOuvinte(IDatabaseListener* ouvinte)
{
    // Emptied slots are filled first, so the list grows only when none is free. The pointers are
    // not owned: a listener has to be removed before it is freed.
    for (auto& elemento : m_ouvintes) {
        if (!elemento) {
            elemento = ouvinte;
            return;
        }
    }
    m_ouvintes.push_back(ouvinte);
}

void TDatabaseAccess::RemoveOuvinte(IDatabaseListener* ouvinte)
{
    // Cleared rather than erased, so positions do not shift under a NotificaOuvintes loop that is
    // still running.
    for (auto& elemento : m_ouvintes)
        if (elemento == ouvinte)
            elemento = nullptr;
}

void TDatabaseAccess::NotificaOuvintes(const QString& evento)
{
    // By index: a listener may add or remove listeners while it is notified.
    for (size_t i = 0; i < m_ouvintes.size(); ++i) {
        // The size is read again on each pass, so a listener appended during the round is still
        // notified in it, while one placed in a slot already passed waits for the next event.
        IDatabaseListener* ouvinte = m_ouvintes[i];
        if (!ouvinte)
            continue;
        // Events arrive from the event loop, where nothing may escape.
        try {
            ouvinte->Notifica(evento);
        } catch (const std::exception& e) {
            qWarning("Falha ao tratar o evento %s: %s", qPrintable(evento), e.what());
        }
    }
}

int TDatabaseAccess::QuantidadeOuvintes() const
{
    return int(std::count_if(m_ouvintes.begin(), m_ouvintes.end(), [](auto* o) { return o != nullptr; }));
}

int TDatabaseAccess::PosicaoOuvinte(const IDatabaseListener* ouvinte) const
{
    // A null argument answers the first free slot, or -1 when all are taken.
    for (size_t i = 0; i < m_ouvintes.size(); ++i)
        if (m_ouvintes[i] == ouvinte)
            return int(i);
    return -1;
}

void TDatabaseAccess::EventoRecebido(const QString& evento)
{
    NotificaOuvintes(evento);
}
