/*
 * Shows the version in a frameless window that closes itself. Each showing starts a one-shot
 * timer, whose timeout accepts the dialog and so lets the modal call that opened it return.
 */
#include "UntUISplashScreen.h"

#include "VelkorVersao.h"

#include "ui_UntUISplashScreen.h"

#include <QApplication>
#include <QTimer>

TUISplashScreen::TUISplashScreen(QWidget* pai) : QDialog(pai), m_ui(std::make_unique<Ui::TUISplashScreen>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    // One timeout per showing: a repeating timer would call accept again on a closed dialog.
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TUISplashScreen::TmrEsperaTimer);
}

TUISplashScreen::~TUISplashScreen() = default;

void TUISplashScreen::showEvent(QShowEvent* evento)
{
    m_ui->LblVersao->setText(QStringLiteral("Versão: ") + QStringLiteral(VELKOR_VERSAO));
    // Started here and not in the constructor, so the 1000 ms count from the showing.
    m_timer1->start();
    QDialog::showEvent(evento);
}

void TUISplashScreen::TmrEsperaTimer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    accept();
    QApplication::restoreOverrideCursor();
}
