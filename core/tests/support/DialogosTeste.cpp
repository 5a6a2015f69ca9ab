#include "DialogosTeste.h"

#include "IntDialogos.h"

QStringList Mensagens()
{
    QStringList textos;
    for (const Dialogos::TExibido& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos << QString(exibido.Texto)
                          .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                          .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return textos;
}
