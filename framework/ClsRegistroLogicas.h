#pragma once
// The single logic objects of the modules, by their EnModulos code. A module
// registers how its logic object is created, found and freed; another module
// that needs it has it created on first use without knowing its class, and
// frees it later only when it was the one that created it. A code without a
// registration creates nothing (its module is not part of this program yet).
#include "EnumModulos.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace RegistroLogicas {

struct TFabrica {
    std::function<void()> Criar;    // creates the single instance when there is none
    std::function<bool()> Existe;   // the single instance exists
    std::function<void()> Liberar;  // frees the single instance
    // Tells the instances apart over time (a number of its own for each one
    // made); without it, every instance counts as the same one.
    std::function<unsigned long long()> Geracao;
};

void Registrar(EnModulos::Valores modulo, TFabrica fabrica);
void Remover(EnModulos::Valores modulo);
bool Registrado(EnModulos::Valores modulo);
// The registered module's single instance exists.
bool Existe(EnModulos::Valores modulo);
// Creates the instance when the module is registered and it does not exist;
// true exactly when this call created it.
bool CriarSeAusente(EnModulos::Valores modulo);
// Frees the instance when it exists.
void Liberar(EnModulos::Valores modulo);
void Limpar();  // at shutdown and between tests

// The logic objects of other modules that one logic object needs: it has the
// missing ones created and later frees only those it created, never one that
// was already there when it asked.
class TDependencias {
public:
    // The modules in the order they are created; freed in that same order
    // unless an order of freeing is given.
    explicit TDependencias(std::initializer_list<EnModulos::Valores> modulos);
    TDependencias(std::initializer_list<EnModulos::Valores> modulos,
                  std::initializer_list<EnModulos::Valores> ordemLiberacao);

    // Creates the missing ones. One created here earlier and still alive stays
    // this object's to free: asking again must not forget it.
    void Criar();
    // The same for one of them only.
    void Criar(EnModulos::Valores modulo);
    ~TDependencias();
    // Frees those created here and forgets them. One freed elsewhere and
    // made again by someone else is not this object's any more.
    void Liberar();
    // True when the module's logic object is one created here.
    bool Criou(EnModulos::Valores modulo) const;

    TDependencias(const TDependencias&) = delete;
    TDependencias& operator=(const TDependencias&) = delete;

private:
    void Criar(std::pair<EnModulos::Valores, unsigned long long>& dependencia);

    // The module and the instance created here (its generation; 0: none).
    std::vector<std::pair<EnModulos::Valores, unsigned long long>> m_modulos;
    std::vector<EnModulos::Valores> m_ordemLiberacao;
};

}
