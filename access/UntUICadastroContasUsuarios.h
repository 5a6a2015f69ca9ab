#pragma once
// The account window: name, login, registration date, profile, password and
// the active flag of one account, in the mode it was opened with. Saving goes
// through the account logic; a refused or failed save keeps the window open.
#include "ClsPerfil.h"
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroContasUsuario;
}
class TContaUsuario;
class TLGContasUsuarios;

class TUICadastroContasUsuario : public QDialog {
    Q_OBJECT
public:
    TUICadastroContasUsuario(EnAcao::Valores modo, TLGContasUsuarios* logica, TContaUsuario* conta,
                             QWidget* pai = nullptr);
    ~TUICadastroContasUsuario() override;

    void BtnSalvarClick();
    void BtnDefinirSenhaClick();
    // Asks the account's current password in a masked prompt; false when
    // cancelled or different (after its warning).
    bool ConfirmarSenhaAtual();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void CarregarPerfis();
    void ExibirConta();
    void LerCampos();
    void CboPerfisSelect(int indice);
    void FocoInicial();

    EnAcao::Valores m_modo;
    TLGContasUsuarios* m_logica;
    TContaUsuario* m_conta;
    std::unique_ptr<TListaPerfis> m_perfis;
    std::unique_ptr<Ui::TUICadastroContasUsuario> m_ui;
};
