#pragma once
// The dialog through which every password is defined: typed twice, masked,
// upper-cased as typed. On OK the account gets the new digest and is marked
// to write it at its next save; nothing reaches the database here.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroSenha;
}
class TContaUsuario;

class TUICadastroSenha : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroSenha(EnAcao::Valores modo, TContaUsuario* conta, QWidget* pai = nullptr);
    ~TUICadastroSenha() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;

private:
    TContaUsuario* m_conta;
    std::unique_ptr<Ui::TUICadastroSenha> m_ui;
};
