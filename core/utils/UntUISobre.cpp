/*
 * Builds the whole about box in its constructor, from top to bottom of one vertical layout. The
 * labels and the button box have the dialog as parent, so it frees them, and the OK button closes
 * it with the accepted result.
 */
#include "UntUISobre.h"

#include "NxqMorUtils.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUISobre::TUISobre(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TUISobre"));
    setWindowTitle(QStringLiteral("Sobre o Velkor +"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);

    auto* lblNome = new QLabel(QStringLiteral("Velkor +"), this);
    lblNome->setObjectName(QStringLiteral("LblNome"));
    QFont fonte = lblNome->font();
    // The size is relative to the label's own font: 9 points become 17.
    fonte.setPointSize(fonte.pointSize() + 8);
    fonte.setBold(true);
    lblNome->setFont(fonte);
    layout->addWidget(lblNome);

    auto* lblDescricao = new QLabel(QStringLiteral("Sistema de gestão escolar"), this);
    lblDescricao->setObjectName(QStringLiteral("LblDescricao"));
    layout->addWidget(lblDescricao);

    // This label is kept in a member because LblVersao() hands it out.
    m_lblVersao = new QLabel(QStringLiteral("Versão: ") + MorUtils::VersaoPrograma(3), this);
    m_lblVersao->setObjectName(QStringLiteral("LblVersao"));
    layout->addWidget(m_lblVersao);

    // The year comes straight from the system clock, so a date fixed through Relogio does not
    // change it.
    auto* lblDireitos = new QLabel(
        QStringLiteral("© %1 Equipe Velkor. Todos os direitos reservados.").arg(QDate::currentDate().year()), this);
    lblDireitos->setObjectName(QStringLiteral("LblDireitos"));
    layout->addWidget(lblDireitos);

    auto* lblSuporte = new QLabel(
        QStringLiteral("Suporte técnico: procure o responsável pelo sistema na secretaria de educação."), this);
    lblSuporte->setObjectName(QStringLiteral("LblSuporte"));
    lblSuporte->setWordWrap(true);
    layout->addWidget(lblSuporte);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(botoes);
}
