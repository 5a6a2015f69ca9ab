#pragma once
// Runs a routine of its owner's when a database event of its name arrives,
// or whenever the owner fires it; directly, or on a worker thread of its own.
#include "ClsIDatabaseListener.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TGenericListener : public IDatabaseListener {
public:
    using TCallback = std::function<void(void*)>;

    // Registers with the connection at once.
    TGenericListener(const QString& nome, bool threaded, TCallback callback, void* userData);
    // Unregisters, then ends the worker without running the callback again.
    ~TGenericListener() override;
    TGenericListener(const TGenericListener&) = delete;
    TGenericListener& operator=(const TGenericListener&) = delete;

    void Notifica(const QString& evento) override;
    QString GetNome() const override { return m_nome; }
    // Runs the callback once now (or wakes the worker).
    void Disparar();

private:
    void Execute();

    QString m_nome;
    bool m_threaded;
    TCallback m_callback;
    void* m_userData;

    std::mutex m_trava;
    std::condition_variable m_despertar;
    bool m_pendente = false;
    bool m_rodando = false;
    bool m_parar = false;
    std::thread m_worker;
};
