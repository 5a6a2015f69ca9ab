// The windows of access control, as its logic objects open them: the
// login, the accounts and their passwords, the profiles.
#include "ClsDialogos.h"
#include "UntLGContasUsuarios.h"
#include "UntLGControleAcesso.h"
#include "UntLGGerenciamentoContas.h"
#include "UntLGPerfis.h"
#include "UntUICadastroContasUsuarios.h"
#include "UntUICadastroPerfil.h"
#include "UntUICadastroSenha.h"
#include "UntUIControleAcesso.h"
#include "UntUIGerenciamentoContas.h"
#include "UntUIGerenciamentoPerfil.h"

// With no account given, the function itself owns a blank one for as long as the modal window
// runs. The caller gets just the result code back and must read the stored accounts again to see
// what was created.
int TLGContasUsuarios::EditarContaUsuario(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai)
{
    std::unique_ptr<TContaUsuario> nova;
    if (!conta) {
        nova = std::make_unique<TContaUsuario>();
        conta = nova.get();
    }
    TUICadastroContasUsuario janela(modo, this, pai);
    return janela.Editar(*conta) ? QDialog::Accepted : QDialog::Rejected;
}

// Cancelling depends on the mode: an inclusion has its password emptied, while an alteration
// leaves the account as it came in, so the old digest is still there.
bool TLGContasUsuarios::DefinirSenha(EnAcao::Valores modo, TContaUsuario& conta, QWidget* pai)
{
    TUICadastroSenha janela(modo, &conta, pai);
    if (janela.Executar() == QDialog::Accepted)
        return true;
    // A new account left without a password cannot be saved by mistake.
    if (modo == EnAcao::Inclusao)
        conta.SetSenha(QString());
    return false;
}

bool TLGControleAcesso::ExibirLogin(QWidget* pai)
{
    TUIControleAcesso janela(this, pai);
    const int resultado = Dialogos::Executar(&janela);
    // Acceptance alone is not enough: the account that Autenticar stores must be there too. Any
    // other outcome drops it, so a true result guarantees a non-null m_usuarioLogado, which
    // RealizarLogin dereferences right after.
    if (resultado != QDialog::Accepted || !m_usuarioLogado) {
        m_usuarioLogado.reset();
        return false;
    }
    return true;
}

void TLGGerenciamentoContas::ExibirContas(QWidget* pai)
{
    TUIGerenciamentoContas janela(pai);
    Dialogos::Executar(&janela);
}

std::unique_ptr<TPerfil> TLGPerfis::IncluirPerfil(QWidget* pai)
{
    TUICadastroPerfil janela(this, pai);
    if (janela.Executar() != QDialog::Accepted)
        return nullptr;
    // Ownership of the new profile passes from the window to the caller; a cancelled window gives
    // null instead.
    return janela.EntregarPerfil();
}

void TLGPerfis::GerenciarPerfis(QWidget* pai)
{
    // The window receives a bare pointer to this list, so the list is declared first and is
    // destroyed after the window.
    std::unique_ptr<TListaPerfis> perfis = ListarPerfis();
    TUIGerenciamentoPerfil janela(perfis.get(), this, pai);
    Dialogos::Executar(&janela);
}
