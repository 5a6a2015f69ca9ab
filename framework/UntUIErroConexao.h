#pragma once
// The window shown when the connection to the database is lost; after it the
// program ends.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIErroConexao;
}

// The lost-connection box: it offers to reconnect or leave.
class TUIErroConexao : public QDialog {
    Q_OBJECT
public:
    explicit TUIErroConexao(QWidget* pai = nullptr);
    ~TUIErroConexao() override;

private:
    std::unique_ptr<Ui::TUIErroConexao> ui;
};

