#pragma once
// The new-profile dialog: a name. OK saves the profile (with no permission
// granted) through the profile logic and hands it to the caller; a refused
// or failed save keeps the dialog open with what was typed.
#include "ClsPerfil.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroPerfil;
}
class TLGPerfis;

class TUICadastroPerfil : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroPerfil(TLGPerfis* logica, QWidget* pai = nullptr);
    ~TUICadastroPerfil() override;

    // The saved profile, once; null before a successful save.
    std::unique_ptr<TPerfil> EntregarPerfil();

protected:
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;

private:
    TLGPerfis* m_logica;
    std::unique_ptr<TPerfil> m_perfil;
    bool m_salvo = false;
    std::unique_ptr<Ui::TUICadastroPerfil> m_ui;
};
