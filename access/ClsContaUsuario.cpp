/*
 * Copies an account field by field and gives the target its own copy of the profile; null or the
 * account itself as source changes nothing.
 */
#include "ClsContaUsuario.h"

TContaUsuario::TContaUsuario() = default;

TContaUsuario::~TContaUsuario() = default;

void TContaUsuario::Atribuir(const TContaUsuario* outra)
{
    if (!outra || outra == this)
        return;
    SetCodigo(outra->Codigo());
    SetNomeUsuario(outra->NomeUsuario());
    SetDataCadastro(outra->DataCadastro());
    SetLogin(outra->Login());
    SetSenha(outra->Senha());
    SetContaAtiva(outra->ContaAtiva());
    SetAlterarSenha(outra->AlterarSenha());
    CopiarPerfil(outra->Perfil());
}
