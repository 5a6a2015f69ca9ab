#pragma once
// The new-profile dialog: a name. OK saves the profile (with no permission
// granted) through the profile logic and hands it to the caller.
#include "ClsPerfil.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroPerfil;
}
class TLGPerfis;

class TUICadastroPerfil : public QDialog {
    Q_OBJECT
public:
    TUICadastroPerfil(TLGPerfis* logica, QWidget* pai = nullptr);
    ~TUICadastroPerfil() override;

    void BtnSalvarClick();
    // The saved profile, once; null before a successful save.
    std::unique_ptr<TPerfil> EntregarPerfil();

private:
    TLGPerfis* m_logica;
    std::unique_ptr<TPerfil> m_perfil;
    bool m_salvo = false;
    std::unique_ptr<Ui::TUICadastroPerfil> m_ui;
};
