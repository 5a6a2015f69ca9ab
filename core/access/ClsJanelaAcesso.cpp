/*
 * Builds the widgets that the access-control windows have in common, so that they look alike and
 * carry the same object names. A dialog usually takes its outer layout from Topo, adds its own
 * fields, and appends the row returned by BotoesSalvarCancelar. The functions keep no state except
 * the two permission icons, which are drawn once and reused.
 */
#include "ClsJanelaAcesso.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace JanelaAcesso {

namespace {
QIcon Circulo(const QColor& cor)
{
    QPixmap imagem(16, 16);
    // A new QPixmap has undefined content, so it is cleared first; the corners outside the circle
    // stay transparent.
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cor);
    pintor.setPen(cor.darker(140));
    // The 12 pixel circle starts at 2, leaving 2 free pixels on each side of the 16 for the
    // outline and its smoothing.
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(imagem);
}
}

QString Titulo()
{
    return QStringLiteral("Controle de acesso e perfis de usuário");
}

QWidget* Cabecalho(QWidget* pai, const QString& titulo)
{
    auto* faixa = new QWidget(pai);
    faixa->setObjectName(QStringLiteral("PnlCabecalho"));
    // A plain child widget does not paint its own background; without this the white set in the
    // palette below would not show.
    faixa->setAutoFillBackground(true);
    QPalette paleta = faixa->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(paleta);
    auto* layout = new QHBoxLayout(faixa);
    auto* icone = new QLabel(faixa);
    icone->setPixmap(faixa->style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    auto* texto = new QLabel(titulo, faixa);
    texto->setObjectName(QStringLiteral("LblCabecalho"));
    QFont fonte = texto->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    texto->setFont(fonte);
    layout->addWidget(icone);
    layout->addWidget(texto, 1);
    return faixa;
}

QVBoxLayout* Topo(QDialog* janela, const QString& titulo, const QString& acao)
{
    // Giving the dialog to the constructor installs this as its layout. A widget holds just one,
    // so call Topo once for each dialog and add the rest to the returned layout.
    auto* layout = new QVBoxLayout(janela);
    layout->addWidget(Cabecalho(janela, titulo));
    auto* lblAcao = new QLabel(acao, janela);
    lblAcao->setObjectName(QStringLiteral("LblAcao"));
    layout->addWidget(lblAcao);
    return layout;
}

BotoesCadastro BotoesSalvarCancelar(QDialog* janela, const QString& textoCancelar)
{
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), janela);
    salvar->setObjectName(QStringLiteral("BtnSalvar"));
    auto* cancelar = new QPushButton(textoCancelar, janela);
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    QObject::connect(cancelar, &QPushButton::clicked, janela, &QDialog::reject);
    // The row has no parent yet. The caller must add it to a layout, which then owns it; the two
    // buttons already belong to the dialog.
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(salvar);
    linha->addWidget(cancelar);
    return {linha, salvar, cancelar};
}

QLabel* RotuloObrigatorio(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

QIcon IconePermissao(int indice)
{
    // Drawn on the first call and not at program start, because a QPixmap needs the
    // QGuiApplication to exist.
    static const QIcon negado = Circulo(QColor(0xD0, 0x30, 0x30));
    static const QIcon permitido = Circulo(QColor(0x30, 0xA0, 0x40));
    // Only 1 gives the green icon. Other values, such as 0, 2 or -1, fall to red, so an unexpected
    // index never looks like a permission.
    return indice == 1 ? permitido : negado;
}

QIcon IconeContaAtiva(bool ativa)
{
    return IconePermissao(ativa ? 1 : 0);
}

}
