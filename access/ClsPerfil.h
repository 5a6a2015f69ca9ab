#pragma once
// A profile: a named set of permissions that accounts share. A profile whose
// PermitirAlterarExcluir is false (only the database makes one) can neither be
// deleted nor have its permissions edited.
#include "ClsAcoesPerfil.h"
#include "ClsBaseLista.h"

#include <memory>

class TPerfil : public TEntidade {
    VELKOR_CAMPO(int, Codigo)
    VELKOR_CAMPO(QString, Nome)
public:
    TPerfil();
    ~TPerfil() override;

    TAcoesPerfil* Acoes() const { return m_acoes.get(); }
    bool PermitirAlterarExcluir() const { return m_permitirAlterarExcluir; }
    void SetPermitirAlterarExcluir(bool valor) { m_permitirAlterarExcluir = valor; }

    // Copies every field; the entries are copied, not shared.
    void Atribuir(const TPerfil* outro);
    std::unique_ptr<TPerfil> Copia() const;

private:
    std::unique_ptr<TAcoesPerfil> m_acoes;
    bool m_permitirAlterarExcluir = true;
};

class TListaPerfis : public TListaBase<TPerfil> {
public:
    explicit TListaPerfis(bool possuiItens = true) : TListaBase<TPerfil>(possuiItens) {}
    TPerfil* PorNome(const QString& nome) const
    {
        return Primeiro([&](const TPerfil* perfil) { return perfil->Nome() == nome; });
    }
    TPerfil* PorCodigo(int codigo) const
    {
        return Primeiro([&](const TPerfil* perfil) { return perfil->Codigo() == codigo; });
    }
};
