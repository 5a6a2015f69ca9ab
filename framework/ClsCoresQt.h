#pragma once
// The program's colours as Qt paints them; the system colours resolved
// through the application palette.
#include "ClsCores.h"

#include <QColor>

namespace Cores {
QColor ParaQColor(TCor cor);
TCor DeQColor(const QColor& cor);
}
