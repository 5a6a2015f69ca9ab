#include "UntTextoProprio.h"

namespace TextoProprio {

QString Copiar(const QString& Texto)
{
    if (Texto.isNull())
        return QString();
    // Text on the heap is reference counted and outlives any package; only
    // text without a header (a literal or raw data) points into someone's
    // constant data, and only that is copied.
    if (Texto.data_ptr().isMutable())
        return Texto;
    return QString(Texto.constData(), Texto.size());
}

QVariant Copiar(const QVariant& Valor)
{
    if (Valor.typeId() == QMetaType::QString)
        return QVariant(Copiar(Valor.toString()));
    return Valor;
}

}
