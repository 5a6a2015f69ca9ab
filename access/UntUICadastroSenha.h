#pragma once
// The dialog through which every password is defined: typed twice, masked,
// upper-cased as typed. On OK the account gets the new digest and is marked
// to write it at its next save; nothing reaches the database here.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroSenha;
}
class TContaUsuario;
class TLGContasUsuarios;

class TUICadastroSenha : public QDialog {
    Q_OBJECT
public:
    TUICadastroSenha(EnAcao::Valores modo, TLGContasUsuarios* logica, TContaUsuario* conta, QWidget* pai = nullptr);
    ~TUICadastroSenha() override;

    void BtnSalvarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    EnAcao::Valores m_modo;
    TLGContasUsuarios* m_logica;
    TContaUsuario* m_conta;
    std::unique_ptr<Ui::TUICadastroSenha> m_ui;
};
