#pragma once
// A grid row held as one block of bytes: each value a type byte and its
// bytes (texts in UTF-8 with their length), read back as the QVariant it was
// made from. A grid of a hundred columns, most of them empty or short texts,
// otherwise holds a QVariant (and a text's own block) per cell: many times
// the text it shows.
#include <QByteArray>
#include <QVariant>
#include <QVector>

namespace LinhaCompacta {
QByteArray Compactar(const QVector<QVariant>& valores);
// The value of the column (an invalid QVariant outside the row).
QVariant Valor(const QByteArray& linha, int coluna);
}
