#pragma once
// The single logic object of a module: created on first use, one per
// process, freed by whoever created it. A module's logic class derives from
// TLogicaUnica<itself> and befriends it (its constructor stays private):
//
//   class TLGLivros : public TLogicaUnica<TLGLivros> {
//       friend class TLogicaUnica<TLGLivros>;
//       TLGLivros();
//       ...
//   };
//
// The class may have:
// - CriarDependencias(): creates the missing logic objects it needs. Run once
//   the instance is known (a neighbour that asks for it finds it instead of
//   making another) and on every Criar, so a neighbour freed meanwhile is made
//   again; never while it is already running for that class, so two logic
//   objects that need each other stop at the other's instance.
// - LiberarDependencias(): frees those it created. Liberar runs it while the
//   object is still the instance, since a neighbour may read from it as it
//   closes; the destructor runs it as well.
//
// Another logic object holds what it needs in a TDependencia, a scope of code
// in a TUsoLogica: each frees the instance only when it made it.
#include "ClsRegistroLogicas.h"
#include "EnumModulos.h"

#include <utility>

template <class T>
class TLogicaUnica {
public:
    // The single instance, or null.
    static T* Instancia() { return s_instancia; }
    // Tells instances apart over time: a number of its own for each instance
    // made (an address may be reused by the next one), 0 while there is none.
    static unsigned long long Geracao() { return s_instancia ? s_geracao : 0; }

    // Creates the instance when there is none, then (either way) its missing
    // neighbours; the instance.
    static T* Criar()
    {
        if (!s_instancia) {
            T* nova = new T();  // owned through the single reference, freed by Liberar
            s_instancia = nova;
            s_base = nova;
            ++s_geracao;
        }
        if constexpr (requires(T& logica) { logica.CriarDependencias(); }) {
            if (!s_criandoDependencias) {
                TMarca marca(s_criandoDependencias);
                s_instancia->CriarDependencias();
            }
        }
        return s_instancia;
    }

    // Creates the instance when there is none; true exactly when this call
    // created it.
    static bool CriarSeAusente()
    {
        if (s_instancia)
            return false;
        return Criar() != nullptr;
    }

    // Frees the instance when there is one: first the neighbours it created
    // (it is still the instance meanwhile, and a call made then does
    // nothing), then the object itself, which is no longer the instance
    // while its destructor runs.
    static void Liberar()
    {
        T* instancia = s_instancia;
        if (!instancia || s_liberando)
            return;
        if constexpr (requires(T& logica) { logica.LiberarDependencias(); }) {
            TMarca marca(s_liberando);
            instancia->LiberarDependencias();
        }
        if (s_instancia != instancia)
            return;  // freed while its neighbours went
        s_instancia = nullptr;
        s_base = nullptr;
        delete instancia;
    }

    // How the logic registry creates, finds and frees it.
    static RegistroLogicas::TFabrica Fabrica()
    {
        return {[] { Criar(); }, [] { return s_instancia != nullptr; }, [] { Liberar(); }, [] { return Geracao(); }};
    }
    static void RegistrarLogica(EnModulos::Valores modulo) { RegistroLogicas::Registrar(modulo, Fabrica()); }

    TLogicaUnica(const TLogicaUnica&) = delete;
    TLogicaUnica& operator=(const TLogicaUnica&) = delete;

protected:
    TLogicaUnica() = default;
    // An instance deleted some other way stops being the instance too.
    ~TLogicaUnica()
    {
        if (s_base == this) {
            s_base = nullptr;
            s_instancia = nullptr;
        }
    }

private:
    // Sets a flag for a scope, whatever way the scope ends.
    class TMarca {
    public:
        explicit TMarca(bool& marca) : m_marca(marca) { m_marca = true; }
        ~TMarca() { m_marca = false; }
        TMarca(const TMarca&) = delete;
        TMarca& operator=(const TMarca&) = delete;

    private:
        bool& m_marca;
    };

    static inline T* s_instancia = nullptr;
    // The same object seen as this base, for the destructor.
    static inline TLogicaUnica* s_base = nullptr;
    static inline unsigned long long s_geracao = 0;
    static inline bool s_criandoDependencias = false;
    static inline bool s_liberando = false;
};

// A module's logic object that another logic object needs: created here when
// missing, and freed by this holder only when this holder made it and it is
// still that one.
template <class T>
class TDependencia {
public:
    TDependencia() = default;
    ~TDependencia() { Liberar(); }
    TDependencia(const TDependencia&) = delete;
    TDependencia& operator=(const TDependencia&) = delete;

    // The instance, made here when there is none (one made here earlier and
    // still alive stays this holder's to free).
    T* Criar()
    {
        if (!T::Instancia()) {
            T::Criar();
            m_criada = T::Geracao();
        }
        return T::Instancia();
    }
    // Frees the instance when this holder made it; forgets it either way.
    void Liberar()
    {
        if (Criou())
            T::Liberar();
        m_criada = 0;
    }
    bool Criou() const { return m_criada != 0 && T::Geracao() == m_criada; }

private:
    unsigned long long m_criada = 0;  // the instance made here (its Geracao)
};

// A module's logic object for a scope: the existing instance (its missing
// neighbours made again, as Criar does), or one made for the scope and freed
// at its end.
template <class T>
class TUsoLogica {
public:
    TUsoLogica()
    {
        const bool ausente = !T::Instancia();
        m_logica = T::Criar();
        if (ausente)
            m_criada = T::Geracao();
    }
    ~TUsoLogica()
    {
        if (Criou())
            T::Liberar();
    }
    TUsoLogica(const TUsoLogica&) = delete;
    TUsoLogica& operator=(const TUsoLogica&) = delete;

    T* operator->() const { return m_logica; }
    T& operator*() const { return *m_logica; }
    bool Criou() const { return m_criada != 0 && T::Geracao() == m_criada; }

private:
    T* m_logica = nullptr;
    unsigned long long m_criada = 0;  // the instance made here (its Geracao)
};
