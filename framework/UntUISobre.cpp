/*
 * Fills the about box when it is built, with the version text and a rights line carrying the
 * current year.
 */
#include "UntUISobre.h"

#include "NxqMorUtils.h"
#include "ui_UntUISobre.h"

#include <QDate>
#include <QPushButton>

TUISobre::TUISobre(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TUISobre>())
{
    ui->setupUi(this);
    // Eight points above the window's own type, whatever the platform's is.
    QFont fonte = ui->LblNome->font();
    fonte.setPointSize(fonte.pointSize() + 8);
    ui->LblNome->setFont(fonte);
    ui->LblVersao->setText(QStringLiteral("Versão: ") + MorUtils::VersaoPrograma(3));
    ui->LblDireitos->setText(
        QStringLiteral("© %1 Equipe Velkor. Todos os direitos reservados.").arg(QDate::currentDate().year()));
    // The button box creates its own Ok button, so it can be named only after setupUi; the box
    // must include Ok, as button() otherwise returns null.
    ui->BtbSobre->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
}

TUISobre::~TUISobre() = default;

QLabel* TUISobre::LblVersao() const
{
    return ui->LblVersao;
}
