#pragma once
// Today's date as the program's checks of a date against the current one
// read it. The system clock, unless a test fixed the day: a school year is
// tested on the days it is about (a leaving in December after the year's
// closing), whatever day the tests run on.
#include <QDate>

#include <functional>

namespace Relogio {
QDate Hoje();
// Makes Hoje() answer what the function gives; an empty function gives the
// system clock back.
void Fixar(std::function<QDate()> hoje);
}  // namespace Relogio
