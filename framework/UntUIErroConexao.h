#pragma once
// The window shown when the connection to the database is lost; after it the
// program ends.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIErroConexao;
}

class TUIErroConexao : public QDialog {
    Q_OBJECT
public:
    explicit TUIErroConexao(QWidget* pai = nullptr);
    ~TUIErroConexao() override;

private:
    std::unique_ptr<Ui::TUIErroConexao> ui;
};

// Shows the window (once per run, however many operations meet the lost
// connection), stops further message boxes and asks the program to end. The
// program installs it as the data layer's lost-connection handler.
void TratarConexaoPerdida();
