/*
 * Parses codes with Qt's toLongLong, so out-of-range text also gives 0.
 */
#include "ClsTextoCadastros.h"

namespace TextoCadastros {

qint64 Codigo64(const QString& texto)
{
    bool ok = false;
    const qint64 codigo = texto.trimmed().toLongLong(&ok);
    return ok ? codigo : 0;
}

}  // namespace TextoCadastros
