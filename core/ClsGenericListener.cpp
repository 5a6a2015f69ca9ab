/*
 * Runs the callback on the notifying thread, or has a worker run it when threaded. Disparar sets
 * m_pendente and wakes the worker, which clears it before each run; m_trava guards the three flags
 * both sides use.
 */
#include "ClsGenericListener.h"

#include "ClsTexto.h"
#include "UntDatabaseAccess.h"

TGenericListener::TGenericListener(const QString& nome, bool threaded, TCallback callback, void* userData)
    : m_nome(nome), m_threaded(threaded), m_callback(std::move(callback)), m_userData(userData)
{
    if (m_threaded)
        m_worker = std::thread(&TGenericListener::Execute, this);
    if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
        conexao->AdicionaOuvinte(this);
}

TGenericListener::~TGenericListener()
{
    // Unregistered before the worker is stopped, while the members a notification uses still
    // exist.
    if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
        conexao->RemoveOuvinte(this);
    if (m_worker.joinable()) {
        {
            std::lock_guard<std::mutex> trava(m_trava);
            // Set under the lock so the worker cannot miss the wake-up between testing its
            // condition and going to sleep.
            m_parar = true;
        }
        m_despertar.notify_all();
        m_worker.join();
    }
}

void TGenericListener::Notifica(const QString& evento)
{
    // Both names are upper-cased, so case does not matter.
    if (Texto::MaiusculaWin1252(evento) == Texto::MaiusculaWin1252(m_nome))
        Disparar();
}

void TGenericListener::Disparar()
{
    if (!m_threaded) {
        if (m_callback)
            m_callback(m_userData);
        return;
    }
    {
        std::lock_guard<std::mutex> trava(m_trava);
        // A trigger during a run wakes a thread that is already awake: not queued.
        if (m_rodando)
            return;
        m_pendente = true;
    }
    m_despertar.notify_one();
}

void TGenericListener::Execute()
{
    std::unique_lock<std::mutex> trava(m_trava);
    for (;;) {
        m_despertar.wait(trava, [this] { return m_pendente || m_parar; });
        if (m_parar)
            return;
        m_pendente = false;
        m_rodando = true;
        // Released during the callback, so Disparar can return at once instead of blocking until
        // the run ends.
        trava.unlock();
        if (m_callback)
            m_callback(m_userData);
        trava.lock();
        m_rodando = false;
    }
}
