#pragma once
// Texts kept by objects of this library are copied into memory of their own.
// A text made by a census parser package may point at constant data inside
// that package; once the package is unloaded such a text would point at
// nothing, so every text an object keeps is copied on the way in unless it
// already lives on the heap.
#include <QString>
#include <QVariant>

namespace TextoProprio {
QString Copiar(const QString& Texto);
QVariant Copiar(const QVariant& Valor);
}
