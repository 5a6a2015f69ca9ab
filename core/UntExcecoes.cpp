#include "UntExcecoes.h"

QString MensagemCampoObrigatorio(const QString& campo)
{
    return QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(campo);
}

QString MensagemCampoInvalida(const QString& campo)
{
    return QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.").arg(campo);
}

QString MensagemCampoInvalido(const QString& campo)
{
    return QStringLiteral("O %1 informado é inválido ou foi digitado incorretamente.").arg(campo);
}
