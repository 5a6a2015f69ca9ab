#pragma once
// The window shown when the connection to the database is lost; after it the
// program ends.
#include <QDialog>

class TUIErroConexao : public QDialog {
    Q_OBJECT
public:
    explicit TUIErroConexao(QWidget* pai = nullptr);
};

// Shows the window (once per run, however many operations meet the lost
// connection), stops further message boxes and asks the program to end.
void TratarConexaoPerdida();
