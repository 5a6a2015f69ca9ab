/*
 * Measures what a view really paints, so a test can judge a cell by its pixels and geometry
 * instead of its model data. Rectangles from the view are in viewport coordinates, which is why
 * both the picture and the visibility check go through the viewport.
 */
#include "CelulasTeste.h"

#include <QAbstractItemView>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>

QImage Celula(QAbstractItemView* grade, const QModelIndex& indice)
{
    return grade->viewport()->grab(grade->visualRect(indice)).toImage();
}

::testing::AssertionResult CelulaInteira(QAbstractItemView* grade, const QModelIndex& indice)
{
    const QString texto = indice.data().toString();
    const int pedida = grade->sizeHintForIndex(indice).width();
    const QRect celula = grade->visualRect(indice);
    if (celula.width() < pedida)
        return ::testing::AssertionFailure() << '"' << texto.toStdString() << "\" cut: its column has "
                                             << celula.width() << " of the " << pedida << " pixels it asks";
    if (!grade->viewport()->rect().contains(celula))
        return ::testing::AssertionFailure() << '"' << texto.toStdString() << "\" out of sight: the cell spans "
                                             << celula.left() << " to " << celula.right() << ", the grid shows 0 to "
                                             << grade->viewport()->width() - 1;
    return ::testing::AssertionSuccess();
}

QRect Tinta(const QImage& imagem)
{
    QHash<QRgb, int> cores;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            ++cores[imagem.pixel(x, y)];
    QRgb fundo = 0;
    // Starting below zero lets the first colour counted win. An empty image never enters these
    // loops and ends as an empty rectangle.
    int maior = -1;
    for (auto it = cores.cbegin(); it != cores.cend(); ++it)
        if (it.value() > maior) {
            maior = it.value();
            fundo = it.key();
        }
    const QColor base(fundo);
    QRect tinta;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor cor(imagem.pixel(x, y));
            const int distancia = qMax(qAbs(cor.red() - base.red()),
                                       qMax(qAbs(cor.green() - base.green()), qAbs(cor.blue() - base.blue())));
            // The largest difference of the three channels decides: on white (255), a grey of 159
            // differs by 96 and is still background, while 158 differs by 97 and is ink. Each such
            // pixel widens the bounding rectangle.
            if (distancia > 96)
                tinta |= QRect(x, y, 1, 1);
        }
    return tinta;
}
