/*
 * Forwards each operation of the accounts window to the account or profile logic, creating a
 * temporary object where one is needed. No state is kept between calls, so the window can call
 * these in any order.
 */
#include "UntLGGerenciamentoContas.h"

#include "UntLGContasUsuarios.h"
#include "UntLGPerfis.h"

namespace TLGGerenciamentoContas {

std::unique_ptr<TListaContasUsuario> ListarContasUsuario()
{
    return TLGContasUsuarios().ListarContasUsuario();
}

const TContaUsuario* UsuarioLogado()
{
    return TLGContasUsuarios::UsuarioLogado();
}

bool PodeGerenciarContas()
{
    return TLGContasUsuarios::PodeGerenciarContas();
}

bool ConfirmarSenhaUsuarioLogado(const QString& senha)
{
    return TLGContasUsuarios::ConfirmarSenhaUsuarioLogado(senha);
}

bool AlterarSenhaUsuarioLogado(QWidget* pai)
{
    return TLGContasUsuarios().AlterarSenhaUsuarioLogado(pai);
}

void AtualizarUsuarioLogado()
{
    TLGContasUsuarios::AtualizarUsuarioLogado();
}

int EditarContaUsuario(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai)
{
    // The temporary lives until the whole expression ends, so it outlasts the modal window that
    // holds a pointer to it.
    return TLGContasUsuarios().EditarContaUsuario(modo, conta, pai);
}

void ExcluirContaUsuario(const TContaUsuario& conta)
{
    TLGContasUsuarios().ExcluirContaUsuario(conta);
}

void GerenciarPerfis(QWidget* pai)
{
    TLGPerfis::VerificarArquivoAcoes();
    TLGPerfis().GerenciarPerfis(pai);
}

}
