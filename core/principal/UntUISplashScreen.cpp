/*
 * Shows a frameless window with the version and closes it by itself after a second. Showing it
 * starts the timer, whose timeout accepts the dialog, and ExecutarVelkor then goes on with the
 * start-up.
 */
#include "UntUISplashScreen.h"

#include "VelkorVersao.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

TUISplashScreen::TUISplashScreen(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("TUISplashScreen"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(648, 470);
    // The selector relies on the object name set above and keeps the grey off the child labels.
    setStyleSheet(QStringLiteral("QDialog#TUISplashScreen { background: #808080; }"));

    m_imgSplash = new QLabel(this);
    m_imgSplash->setObjectName(QStringLiteral("ImgSplash"));
    m_imgSplash->setGeometry(0, 0, 648, 470);
    m_imgSplash->setAlignment(Qt::AlignCenter);
    m_imgSplash->setText(QStringLiteral("<span style='font-size:48pt; color:white; font-weight:bold'>Velkor +</span>"));

    // Created after the image label, so it is drawn over it; the text is replaced on show.
    m_lblVersao = new QLabel(QStringLiteral("Versão: 0.0"), this);
    m_lblVersao->setObjectName(QStringLiteral("LblVersao"));
    m_lblVersao->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_lblVersao->setStyleSheet(QStringLiteral("color: white; font-family: Tahoma; background: transparent;"));
    // Ends at 628 by 450, which leaves 20 pixels to the right and bottom edges.
    m_lblVersao->setGeometry(348, 420, 280, 30);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TUISplashScreen::TmrEsperaTimer);
}

void TUISplashScreen::showEvent(QShowEvent* evento)
{
    m_lblVersao->setText(QStringLiteral("Versão: ") + QStringLiteral(VELKOR_VERSAO));
    // Started here so that the second counts from the showing, not from the construction.
    m_timer1->start();
    QDialog::showEvent(evento);
}

void TUISplashScreen::TmrEsperaTimer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    accept();
    QApplication::restoreOverrideCursor();
}
