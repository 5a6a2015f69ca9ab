#include "UntTextoProprio.h"

namespace TextoProprio {

QString Copiar(const QString& Texto)
{
    if (Texto.isNull())
        return QString();
    return QString(Texto.constData(), Texto.size());
}

QVariant Copiar(const QVariant& Valor)
{
    if (Valor.typeId() == QMetaType::QString)
        return QVariant(Copiar(Valor.toString()));
    return Valor;
}

}
