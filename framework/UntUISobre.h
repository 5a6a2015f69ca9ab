#pragma once
// The about box: the program's name, its three-part version, the rights line
// and where to find support. Shown modally from the settings window.
#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class TUISobre;
}

// The about box: a viewer.
class TUISobre : public QDialog {
    Q_OBJECT
public:
    explicit TUISobre(QWidget* parent = nullptr);
    ~TUISobre() override;

    QLabel* LblVersao() const;

private:
    std::unique_ptr<Ui::TUISobre> ui;
};
