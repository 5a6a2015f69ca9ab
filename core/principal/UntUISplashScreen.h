#pragma once
// The splash window: the program's three-part version for one second.
#include <QDialog>

class QLabel;
class QTimer;

class TUISplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TUISplashScreen(QWidget* pai = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void TmrEsperaTimer();

    QLabel* m_imgSplash;
    QLabel* m_lblVersao;
    QTimer* m_timer1;
};
