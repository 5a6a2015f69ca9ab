#pragma once
// The login window: login and password, both upper-cased as typed, the
// password masked. It stays open until the access control accepts what was
// typed, or until it is cancelled (the button or Esc; nothing else), which
// also asks the program to end.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIControleAcesso;
}
class TLGControleAcesso;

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
