/*
 * Converts between the program's integer colours and QColor. A value whose top byte is FF is
 * looked up in the application palette by its low byte. The way back passes on red, green and blue
 * alone, so alpha is dropped and a system colour returns as a plain one.
 */
#include "ClsCoresQt.h"

#include <QGuiApplication>
#include <QPalette>

namespace Cores {

namespace {

// The palette role that stands for a system colour.
QPalette::ColorRole PapelSistema(int indice)
{
    switch (indice) {
    case 5: return QPalette::Base;
    case 8: case 7: case 9: return QPalette::Text;
    case 13: case 29: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    case 20: case 22: return QPalette::Light;
    case 16: return QPalette::Mid;
    case 21: return QPalette::Shadow;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;
    case 17: return QPalette::PlaceholderText;
    default: return QPalette::Window;
    }
}

}

QColor ParaQColor(TCor cor)
{
    const quint32 v = quint32(cor);
    if ((v & 0xFF000000u) == 0xFF000000u)
        return QGuiApplication::palette().color(PapelSistema(int(v & 0xFF)));
    if (cor == clNone || cor == 0x20000000)
        return QColor(Qt::transparent);
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TCor DeQColor(const QColor& cor)
{
    return Rgb(cor.red(), cor.green(), cor.blue());
}

}
