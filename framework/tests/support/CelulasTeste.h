#pragma once
// What a cell of a list or grid shows on the screen: its picture, where its
// ink lies, and whether its text is whole in sight.
#include <QImage>
#include <QModelIndex>
#include <QRect>

#include <gtest/gtest.h>

class QAbstractItemView;

// The cell as the view paints it on the screen, cut to the cell's own
// rectangle (what lies outside it is not seen there).
QImage Celula(QAbstractItemView* grade, const QModelIndex& indice);
// The cell's text shows whole where the view is: its column as wide as the
// text asks, and the cell inside what the view shows (not past the window's
// edge, behind the scroll bar).
::testing::AssertionResult CelulaInteira(QAbstractItemView* grade, const QModelIndex& indice);
// Where the image holds ink: the pixels far from its background (the colour
// most of its pixels have); an empty rectangle when there are none.
QRect Tinta(const QImage& imagem);
