/*
 * A profile creates its own permission list and keeps it for life; Atribuir refills that list, and
 * Copia is a new profile filled through Atribuir.
 */
#include "ClsPerfil.h"

TPerfil::TPerfil() : m_acoes(std::make_unique<TAcoesPerfil>()) {}

TPerfil::~TPerfil() = default;

void TPerfil::Atribuir(const TPerfil* outro)
{
    if (!outro || outro == this)
        return;
    SetCodigo(outro->Codigo());
    SetNome(outro->Nome());
    SetPermitirAlterarExcluir(outro->PermitirAlterarExcluir());
    m_acoes->Atribuir(outro->Acoes());
}

std::unique_ptr<TPerfil> TPerfil::Copia() const
{
    auto copia = std::make_unique<TPerfil>();
    copia->Atribuir(this);
    return copia;
}
