#pragma once
// The login window: login and password, both upper-cased as typed, the
// password masked. It stays open until the access control accepts what was
// typed, or until it is cancelled (the button or Esc; nothing else). A
// cancelled login fails; whoever asked for it shows why and ends the program,
// in that order (a quit asked for here would close that message at once).
#include <QDialog>

#include <memory>

namespace Ui {
class TUIControleAcesso;
}
class TLGControleAcesso;

// The login prompt: it checks a password and saves nothing.
class TUIControleAcesso : public QDialog {
    Q_OBJECT
public:
    TUIControleAcesso(TLGControleAcesso* controle, QWidget* pai = nullptr);
    ~TUIControleAcesso() override;

    void BbtnOkClick();
    void BtnCancelarClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormActivate();

    TLGControleAcesso* m_controle;
    std::unique_ptr<Ui::TUIControleAcesso> m_ui;
};
