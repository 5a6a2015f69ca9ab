#pragma once
// The text rule the entities of this library need beyond the control
// utilities.
#include <QString>

namespace TextoCadastros {

// A 64-bit code stored as text (census identifications, NIS): the number the
// trimmed text holds, 0 when it is empty or not a whole number.
qint64 Codigo64(const QString& texto);

}  // namespace TextoCadastros
