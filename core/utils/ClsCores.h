#pragma once
// Colours as the settings file and the rest of the program keep them: one
// 32-bit value with red in the low byte (0x00BBGGRR), the system colours as
// 0xFF0000nn, and the text form "clName" for a named colour or "$00BBGGRR"
// for any other. Their QColor forms are in the window layer (ClsCoresQt.h).
#include <QString>
#include <QtGlobal>

namespace Cores {

using TCor = qint32;

constexpr TCor Rgb(int r, int g, int b) { return TCor(quint32(r) | (quint32(g) << 8) | (quint32(b) << 16)); }

constexpr TCor clBlack = 0x000000;
constexpr TCor clWhite = 0xFFFFFF;
constexpr TCor clRed = 0x0000FF;
constexpr TCor clNone = 0x1FFFFFFF;
// System colours: resolved through the application palette.
constexpr TCor clWindow = TCor(0xFF000005);
constexpr TCor clWindowText = TCor(0xFF000008);
constexpr TCor clHighlight = TCor(0xFF00000D);
constexpr TCor clHighlightText = TCor(0xFF00000E);
constexpr TCor clBtnFace = TCor(0xFF00000F);

// The colour of the focused field when the settings say nothing else.
constexpr TCor CorFocoPadrao = 0x00FFF3E5;

// "clWhite" for a named colour, otherwise "$" and eight hexadecimal digits.
QString CorParaTexto(TCor cor);
// A colour name (any letter case), "$hex", "0xhex" or a decimal number.
bool TentarTextoParaCor(const QString& texto, TCor& cor);
// As above; an unknown text raises EErroConversao.
TCor TextoParaCor(const QString& texto);

}
