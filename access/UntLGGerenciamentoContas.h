#pragma once
// What the accounts window and the main window's password change call: each
// operation creates the account or profile logic for the task and frees it.
#include "ClsContaUsuario.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;

namespace TLGGerenciamentoContas {
// The accounts window, modal.
void ExibirContas(QWidget* pai = nullptr);
std::unique_ptr<TListaContasUsuario> ListarContasUsuario();
const TContaUsuario* UsuarioLogado();
bool PodeGerenciarContas();
bool ConfirmarSenhaUsuarioLogado(const QString& senha);
bool AlterarSenhaUsuarioLogado(QWidget* pai = nullptr);
void AtualizarUsuarioLogado();
int EditarContaUsuario(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai = nullptr);
void ExcluirContaUsuario(const TContaUsuario& conta);
// ArquivoNaoEncontradoException before any window when "Ações.xml" is missing.
void GerenciarPerfis(QWidget* pai = nullptr);
}
