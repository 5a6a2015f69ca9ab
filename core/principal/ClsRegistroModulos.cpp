/*
 * Owns the module hosts in one map by code; Hospede lends a pointer valid until that code is
 * registered again or Limpar runs.
 */
#include "ClsRegistroModulos.h"

#include <map>

namespace {
std::map<quint8, std::unique_ptr<THospedeModulo>>& Hospedes()
{
    // Created on first use, so registering works even during static initialisation.
    static std::map<quint8, std::unique_ptr<THospedeModulo>> hospedes;
    return hospedes;
}
}

namespace RegistroModulos {

void Registrar(quint8 codigo, std::unique_ptr<THospedeModulo> hospede)
{
    Hospedes()[codigo] = std::move(hospede);
}

THospedeModulo* Hospede(quint8 codigo)
{
    const auto it = Hospedes().find(codigo);
    return it == Hospedes().end() ? nullptr : it->second.get();
}

bool Registrado(quint8 codigo)
{
    return Hospede(codigo) != nullptr;
}

void Limpar()
{
    Hospedes().clear();
}

}
