#pragma once
// The progress window as long operations drive it: start, step, finish. The
// program has one progress window; the query-window framework installs the
// adapter to it, and tests install one that cancels on cue. With nothing
// installed the operations run without a window.
#include <QString>

#include <exception>

class IProgresso {
public:
    virtual ~IProgresso() = default;
    // Shows the window, or updates the one showing: its caption, the task
    // text and, when above 0, the bar's maximum.
    virtual void Iniciar(int maximo, const QString& legenda, const QString& tarefa) = 0;
    // Advances the bar and lets the window take the user's Cancelar; a
    // cancel raises the exception whose message is "cancelado".
    virtual void Incrementar(int passo) = 0;
    // Closes the window; harmless when none is showing.
    virtual void Finalizar() = 0;
};

namespace Progresso {
// The installed progress (never null: a silent one when none is installed).
IProgresso& Atual();
// Installs the program's progress; null goes back to the silent one.
void Definir(IProgresso* progresso);
// True for the user's cancel: the exception whose message is "cancelado".
bool Cancelado(const std::exception& erro);

// Finishes the progress on every way out of a scope.
class TFinalizador {
public:
    explicit TFinalizador(IProgresso& progresso) : m_progresso(progresso) {}
    ~TFinalizador() { m_progresso.Finalizar(); }
    TFinalizador(const TFinalizador&) = delete;
    TFinalizador& operator=(const TFinalizador&) = delete;

private:
    IProgresso& m_progresso;
};
}
