/*
 * Keeps one owned host object per module code, and the main window as a reference that turns null
 * once the window is destroyed.
 */
#include "ClsRegistroModulos.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace {
std::map<EnModulos::Valores, std::unique_ptr<THospedeModulo>>& Hospedes()
{
    static std::map<EnModulos::Valores, std::unique_ptr<THospedeModulo>> hospedes;
    return hospedes;
}

QPointer<QWidget>& Janela()
{
    static QPointer<QWidget> janela;
    return janela;
}
}

namespace RegistroModulos {

void Registrar(EnModulos::Valores modulo, std::unique_ptr<THospedeModulo> hospede)
{
    // Registering a module again destroys its previous host, so pointers obtained earlier from
    // Hospede become invalid.
    Hospedes()[modulo] = std::move(hospede);
}

THospedeModulo* Hospede(EnModulos::Valores modulo)
{
    // Uses find because operator[] would insert a null host for an unknown module.
    const auto it = Hospedes().find(modulo);
    return it == Hospedes().end() ? nullptr : it->second.get();
}

bool Registrado(EnModulos::Valores modulo)
{
    return Hospede(modulo) != nullptr;
}

void Limpar()
{
    Hospedes().clear();
}

void SetJanelaPrincipal(QWidget* janela)
{
    Janela() = janela;
}

QWidget* JanelaPrincipal()
{
    return Janela();
}

}
