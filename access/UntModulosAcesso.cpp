/*
 * Registers a host for the user-accounts module; its lambda looks up the main window only when it
 * runs.
 */
#include "UntModulosAcesso.h"

#include "ClsRegistroModulos.h"
#include "UntLGGerenciamentoContas.h"

void RegistrarModulosAcesso()
{
    RegistroModulos::Registrar(EnModulos::ModuloUsuarios, std::make_unique<THospedeSimples>([] {
                                   TLGGerenciamentoContas::ExibirContas(RegistroModulos::JanelaPrincipal());
                               }));
}
