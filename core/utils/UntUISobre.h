#pragma once
// The about box: the program's name, its three-part version, the rights line
// and where to find support. Shown modally from the settings window.
#include <QDialog>

class QLabel;

class TUISobre : public QDialog {
    Q_OBJECT
public:
    explicit TUISobre(QWidget* parent = nullptr);

    QLabel* LblVersao() const { return m_lblVersao; }

private:
    QLabel* m_lblVersao = nullptr;
};
