#pragma once
// Today's date, and the moment now, as the program's checks of a date
// against the current one read them and as what it records is stamped (a
// loan, its return, its extension). The system clock, unless a test fixed
// it: a school year is tested on the days it is about (a leaving in December
// after the year's closing), a loan on the hours it is made and extended,
// whatever day and hour the tests run at.
#include <QDate>
#include <QDateTime>

#include <functional>

namespace Relogio {
QDate Hoje();
QDateTime Agora();
// Makes Hoje() answer what the function gives, and Agora() that day at the
// system clock's hour; an empty function gives the system clock back.
void Fixar(std::function<QDate()> hoje);
// Makes Agora() answer what the function gives, and Hoje() its day; an
// empty function gives the system clock back.
void FixarMomento(std::function<QDateTime()> agora);
}  // namespace Relogio
