/*
 * Weighs a background's relative luminance against black and white and returns the one with more
 * contrast.
 */
#include "ClsCorSigla.h"

#include <cmath>

namespace {

// The share of light of one sRGB channel (0 to 255).
double Linear(quint32 canal)
{
    const double c = canal / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(Cores::TCor cor)
{
    const quint32 v = quint32(cor);
    return 0.2126 * Linear(v & 0xFF) + 0.7152 * Linear((v >> 8) & 0xFF) + 0.0722 * Linear((v >> 16) & 0xFF);
}

}  // namespace

namespace CorSigla {

Cores::TCor Sobre(Cores::TCor fundo)
{
    const double l = Luminancia(fundo);
    // Pure red has l = 0.2126, so black scores about 5.25 and white about 4.00, and black wins.
    const double comPreto = (l + 0.05) / 0.05;
    const double comBranco = 1.05 / (l + 0.05);
    return comBranco > comPreto ? Cores::clWhite : Cores::clBlack;
}

}  // namespace CorSigla
