#pragma once
// The modules the dispatcher can open. Each subsystem registers its modules
// once, at program start; a code without a registration opens nothing and
// its action stays disabled.
#include <QtGlobal>

#include <functional>
#include <memory>

class THospedeModulo {
public:
    virtual ~THospedeModulo() = default;
    // Opens the module: creates its logic object (one per process) and shows
    // its window; when the window is already open, re-creates only the logic
    // objects the module needs.
    virtual void Abrir() = 0;
    // Closes the module's window (which frees its logic object) or frees the
    // logic object; `codigoAberto` is the module about to be opened, for the
    // modules that share a logic object.
    virtual void Fechar(quint8 codigoAberto) = 0;
};

// A host built from two routines, for modules whose flow is a modal window
// that frees its own logic object when it closes.
class THospedeSimples : public THospedeModulo {
public:
    THospedeSimples(std::function<void()> abrir, std::function<void(quint8)> fechar = {})
        : m_abrir(std::move(abrir)), m_fechar(std::move(fechar))
    {
    }
    void Abrir() override { m_abrir(); }
    void Fechar(quint8 codigoAberto) override
    {
        if (m_fechar)
            m_fechar(codigoAberto);
    }

private:
    std::function<void()> m_abrir;
    std::function<void(quint8)> m_fechar;
};

namespace RegistroModulos {
void Registrar(quint8 codigo, std::unique_ptr<THospedeModulo> hospede);
THospedeModulo* Hospede(quint8 codigo);
bool Registrado(quint8 codigo);
void Limpar();  // at shutdown and between tests
}
