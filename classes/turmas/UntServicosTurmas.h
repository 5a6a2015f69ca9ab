#pragma once
// Inside the class logic: the services installed through TLGTurmas (student
// and minutes logic, class windows) and the small conversions every unit of
// the logic shares when it fills procedure parameters.
#include "IntServicosTurmas.h"

#include <QVariant>

#include <memory>

namespace ServicosTurmas {
std::shared_ptr<IAlunosTurmas>& Alunos();
std::shared_ptr<IAtasTurmas>& Atas();
std::shared_ptr<IJanelasTurmas>& Janelas();

// A code, count or year of 0 or less travels as the database's null.
inline QVariant NuloSeZero(qint64 valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}
// An empty text where a text is optional travels as null.
inline QVariant NuloSeVazio(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}
inline QString SimNao(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}
// "SIM" in any letter case.
bool Sim(const QVariant& valor);
// A time built from its hour and minute texts (invalid when either is not a number).
QTime Horario(const QString& hora, const QString& minuto);
}  // namespace ServicosTurmas
