#pragma once
// Checks of a chart's picture: what matters is that it was drawn (not a
// blank area) in the palette's colours, not its exact pixels.
#include <QColor>
#include <QImage>
#include <QString>

class TUIGrafico;

namespace Imagens {
// At least `minimo` pixels within `tolerancia` of the colour on each channel
// (JPEG and antialiasing move colours a little).
bool TemCor(const QImage& imagem, const QColor& cor, int tolerancia = 24, int minimo = 40);
// Nothing but one colour.
bool EmBranco(const QImage& imagem);
// Kept in the test program's folder, to look at when a check fails.
void Gravar(const QImage& imagem, const QString& nome);
// The chart window shown at 1100 × 700 and its chart's picture checked: drawn,
// in the palette's first two colours (kept under the window's name).
void Fotografar(TUIGrafico& janela);
}
