#include "UntRelogio.h"

#include <utility>

namespace {
std::function<QDate()>& Fixado()
{
    static std::function<QDate()> hoje;
    return hoje;
}
}  // namespace

QDate Relogio::Hoje()
{
    return Fixado() ? Fixado()() : QDate::currentDate();
}

void Relogio::Fixar(std::function<QDate()> hoje)
{
    Fixado() = std::move(hoje);
}
