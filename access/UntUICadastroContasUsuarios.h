#pragma once
// The account window: name, login, registration date, profile, password and
// the active flag of one account, in the mode it was opened with. It edits a
// copy, handed back on a confirmed save; saving goes through the account
// logic, and a refused or failed save keeps the window open.
#include "ClsContaUsuario.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroContasUsuario;
}
class TLGContasUsuarios;

class TUICadastroContasUsuario : public TUICadastroEntidade<TContaUsuario> {
    Q_OBJECT
public:
    TUICadastroContasUsuario(EnAcao::Valores modo, TLGContasUsuarios* logica, QWidget* pai = nullptr);
    ~TUICadastroContasUsuario() override;

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;

private:
    void CboPerfisSelect();
    void BtnDefinirSenhaClick();
    // Asks the account's current password in a masked prompt; false when
    // cancelled or different (after its warning).
    bool ConfirmarSenhaAtual();

    TLGContasUsuarios* m_logica;
    std::unique_ptr<TListaPerfis> m_perfis;
    std::unique_ptr<Ui::TUICadastroContasUsuario> m_ui;
};
