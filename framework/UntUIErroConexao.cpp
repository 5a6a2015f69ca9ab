/*
 * Sets up the lost-connection dialog: the constructor builds the form, fixes the window's flags
 * and enlarges its title. Both adjustments come after setupUi, which creates the label and applies
 * the form's own properties.
 */
#include "UntUIErroConexao.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ui_UntUIErroConexao.h"

#include <QApplication>

TUIErroConexao::TUIErroConexao(QWidget* pai) : QDialog(pai), ui(std::make_unique<Ui::TUIErroConexao>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Two points above the window's own type, whatever the platform's is.
    QFont fonte = ui->LblTitulo->font();
    fonte.setPointSize(fonte.pointSize() + 2);
    ui->LblTitulo->setFont(fonte);
}

TUIErroConexao::~TUIErroConexao() = default;

