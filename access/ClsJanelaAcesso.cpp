/*
 * Sets up the white header band and draws the coloured circles used as permission and account
 * icons.
 */
#include "ClsJanelaAcesso.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace JanelaAcesso {

namespace {
QIcon Circulo(const QColor& cor)
{
    QPixmap imagem(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before the circle is drawn.
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cor);
    pintor.setPen(cor.darker(140));
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(imagem);
}
}

void PrepararCabecalho(QWidget* faixa, QLabel* icone)
{
    // Without this a child widget would not paint its own Window colour.
    faixa->setAutoFillBackground(true);
    QPalette paleta = faixa->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(paleta);
    icone->setPixmap(faixa->style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
}

QIcon IconePermissao(int indice)
{
    // Built once, on the first call, which needs a running GUI application.
    static const QIcon negado = Circulo(QColor(0xD0, 0x30, 0x30));
    static const QIcon permitido = Circulo(QColor(0x30, 0xA0, 0x40));
    return indice == 1 ? permitido : negado;
}

QIcon IconeContaAtiva(bool ativa)
{
    return IconePermissao(ativa ? 1 : 0);
}

}
