#pragma once
// A user account. Senha holds the password's digest, never the password; it
// is written to the database only when AlterarSenha is set. The account owns
// its profile object (a copy when it was chosen from a list), so no account
// ever points into a list that a closed window freed.
#include "ClsBaseData.h"
#include "ClsBaseLista.h"
#include "ClsPerfil.h"

#include <memory>

class TContaUsuario : public TEntidade {
    VELKOR_CAMPO(int, Codigo)
    VELKOR_CAMPO(QString, NomeUsuario)
    VELKOR_CAMPO(TData, DataCadastro)
    VELKOR_CAMPO(QString, Login)
    VELKOR_CAMPO(QString, Senha)
    VELKOR_CAMPO(bool, ContaAtiva)
    VELKOR_CAMPO(bool, AlterarSenha)
public:
    TContaUsuario();
    ~TContaUsuario() override;

    TPerfil* Perfil() const { return m_perfil.get(); }
    void SetPerfil(std::unique_ptr<TPerfil> perfil) { m_perfil = std::move(perfil); }
    // Takes a copy of a profile owned elsewhere (null clears it).
    void CopiarPerfil(const TPerfil* perfil) { m_perfil = perfil ? perfil->Copia() : nullptr; }

    void Atribuir(const TContaUsuario* outra);

private:
    std::unique_ptr<TPerfil> m_perfil;
};

class TListaContasUsuario : public TListaBase<TContaUsuario> {
public:
    explicit TListaContasUsuario(bool possuiItens = true) : TListaBase<TContaUsuario>(possuiItens) {}
    TContaUsuario* PorCodigo(int codigo) const
    {
        return Primeiro([&](const TContaUsuario* conta) { return conta->Codigo() == codigo; });
    }
};
