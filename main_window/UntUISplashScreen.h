#pragma once
// The splash window: the program's three-part version for one second.
#include <QDialog>

#include <memory>

namespace Ui {
class TUISplashScreen;
}
class QTimer;

// A start-up picture with no fields.
class TUISplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TUISplashScreen(QWidget* pai = nullptr);
    ~TUISplashScreen() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void TmrEsperaTimer();

    std::unique_ptr<Ui::TUISplashScreen> m_ui;
    QTimer* m_timer1;
};
