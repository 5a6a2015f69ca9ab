/*
 * Hoje() and Agora() read one replaceable function held in a static, and the system clock answers
 * while it is empty.
 */
#include "UntRelogio.h"

#include <QTime>

#include <utility>

namespace {
std::function<QDateTime()>& Fixado()
{
    static std::function<QDateTime()> agora;
    return agora;
}
}  // namespace

QDate Relogio::Hoje()
{
    return Fixado() ? Fixado()().date() : QDate::currentDate();
}

QDateTime Relogio::Agora()
{
    return Fixado() ? Fixado()() : QDateTime::currentDateTime();
}

void Relogio::Fixar(std::function<QDate()> hoje)
{
    // Wrapping an empty function would store a lambda that counts as set and throws when called.
    if (!hoje) {
        Fixado() = nullptr;
        return;
    }
    Fixado() = [hoje = std::move(hoje)] { return QDateTime(hoje(), QTime::currentTime()); };
}

void Relogio::FixarMomento(std::function<QDateTime()> agora)
{
    Fixado() = std::move(agora);
}
