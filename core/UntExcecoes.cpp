#include "UntExcecoes.h"

QString MensagemCampoObrigatorio(const QString& campo)
{
    return QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(campo);
}
