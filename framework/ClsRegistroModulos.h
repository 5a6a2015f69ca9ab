#pragma once
// The modules the dispatcher can open, by their EnModulos code. Each module
// registers itself from its own folder (its Registrar... function, called
// once at program start from the program's list); a code without a
// registration opens nothing and its action stays disabled.
#include "EnumModulos.h"

#include <concepts>
#include <functional>
#include <memory>

class QWidget;

class THospedeModulo {
public:
    virtual ~THospedeModulo() = default;
    // Opens the module: creates its logic object (one per process) and shows
    // its window; when the window is already open, re-creates only the logic
    // objects the module needs.
    virtual void Abrir() = 0;
    // Closes the module's window (which frees its logic object) or frees the
    // logic object; `aberto` is the module about to be opened, for the
    // modules that share a logic object.
    virtual void Fechar(EnModulos::Valores aberto) = 0;
};

// A host built from two routines, for modules whose flow is a modal window
// that frees its own logic object when it closes.
class THospedeSimples : public THospedeModulo {
public:
    THospedeSimples(std::function<void()> abrir, std::function<void(EnModulos::Valores)> fechar = {})
        : m_abrir(std::move(abrir)), m_fechar(std::move(fechar))
    {
    }
    void Abrir() override { m_abrir(); }
    void Fechar(EnModulos::Valores aberto) override
    {
        if (m_fechar)
            m_fechar(aberto);
    }

private:
    std::function<void()> m_abrir;
    std::function<void(EnModulos::Valores)> m_fechar;
};

// The host of a module whose single logic object (a TLogicaUnica) opens a
// query window. Opening makes the logic object, or with one there only its
// missing neighbours, and opens its window (AbrirJanela, AbrirConsulta unless
// told otherwise), which shows the window again when it is open. Closing
// goes through the logic object's FecharConsulta when it has one: a `bool`
// one closes the window and answers whether that closing frees the logic
// object itself, once it is over (otherwise it is freed here, now); a
// `void` one closes the window and the logic object is freed now. Without
// FecharConsulta the logic object is freed now and takes its window along.
template <class T, auto AbrirJanela = &T::AbrirConsulta>
class THospedeLogica : public THospedeModulo {
public:
    void Abrir() override { (T::Criar()->*AbrirJanela)(); }
    void Fechar(EnModulos::Valores) override
    {
        T* logica = T::Instancia();
        if (!logica)
            return;
        if constexpr (requires { { logica->FecharConsulta() } -> std::same_as<bool>; }) {
            if (logica->FecharConsulta())
                return;
        } else if constexpr (requires { logica->FecharConsulta(); }) {
            logica->FecharConsulta();
        }
        T::Liberar();
    }
};

namespace RegistroModulos {
void Registrar(EnModulos::Valores modulo, std::unique_ptr<THospedeModulo> hospede);
THospedeModulo* Hospede(EnModulos::Valores modulo);
bool Registrado(EnModulos::Valores modulo);
void Limpar();  // at shutdown and between tests

// The main window, owner of the modules' windows; null while there is none.
// The modules know it only through here.
void SetJanelaPrincipal(QWidget* janela);
QWidget* JanelaPrincipal();
}
