#pragma once
// The single logic objects of the modules, by their EnModulos code. A module
// registers how its logic object is created, found and freed; another module
// that needs it has it created on first use without knowing its class, and
// frees it later only when it was the one that created it. A code without a
// registration creates nothing (its module is not part of this program yet).
#include "EnumModulos.h"

#include <functional>

namespace RegistroLogicas {

struct TFabrica {
    std::function<void()> Criar;    // creates the single instance when there is none
    std::function<bool()> Existe;   // the single instance exists
    std::function<void()> Liberar;  // frees the single instance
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

}
