#include "UntServicosTurmas.h"

#include "ClsTexto.h"

namespace ServicosTurmas {

std::shared_ptr<IAlunosTurmas>& Alunos()
{
    static std::shared_ptr<IAlunosTurmas> alunos;
    return alunos;
}

std::shared_ptr<IAtasTurmas>& Atas()
{
    static std::shared_ptr<IAtasTurmas> atas;
    return atas;
}

std::shared_ptr<IJanelasTurmas>& Janelas()
{
    static std::shared_ptr<IJanelasTurmas> janelas;
    return janelas;
}

bool Sim(const QVariant& valor)
{
    return Texto::MaiusculaAZ(valor.toString().trimmed()) == QStringLiteral("SIM");
}

QTime Horario(const QString& hora, const QString& minuto)
{
    return QTime::fromString(hora.trimmed() + QLatin1Char(':') + minuto.trimmed() + QStringLiteral(":00"),
                             QStringLiteral("H:m:ss"));
}

}  // namespace ServicosTurmas
