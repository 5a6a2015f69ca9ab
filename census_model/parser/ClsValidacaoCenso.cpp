#include "ClsValidacaoCenso.h"

#include "ClsListaCriticas.h"

namespace ValidacaoCenso {

namespace {

// A value shown in a critic is cut short: a broken line may be very long.
constexpr int TamanhoMaximoValorCritica = 200;

const char* FormatoData = "dd/MM/yyyy";
const char* FormatoHora = "HH:mm";

bool Proibido(QChar Caractere)
{
    const ushort Codigo = Caractere.unicode();
    return Codigo < 0x20 || (Codigo >= 0x7F && Codigo <= 0x9F) || Codigo > 0xFF
           || Caractere == QLatin1Char('|');
}

QString DescreverCaractere(QChar Caractere)
{
    if (Caractere.unicode() < 0x20 || (Caractere.unicode() >= 0x7F && Caractere.unicode() <= 0x9F))
        return Texto("U+%1").arg(Caractere.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QString(Caractere);
}

bool SoDigitos(const QString& Valor)
{
    for (QChar Caractere : Valor)
        if (Caractere < QLatin1Char('0') || Caractere > QLatin1Char('9'))
            return false;
    return !Valor.isEmpty();
}

QDate LerData(const QString& Valor)
{
    if (Valor.size() != 10)
        return QDate();
    return QDate::fromString(Valor, Texto(FormatoData));
}

QTime LerHora(const QString& Valor)
{
    if (Valor.size() != 5)
        return QTime();
    return QTime::fromString(Valor, Texto(FormatoHora));
}

}

QString Problema(const TColunaLayout& Coluna, const QString& Valor)
{
    if (Valor.isEmpty())
        return Coluna.Obrigatorio ? Texto("Valor do campo obrigatório não informado.") : QString();

    for (QChar Caractere : Valor) {
        if (Proibido(Caractere)
            || (!Coluna.CaracteresPermitidos.isEmpty() && !Coluna.CaracteresPermitidos.contains(Caractere)))
            return Texto("Valor do campo possui o caractere não permitido \"%1\".")
                .arg(DescreverCaractere(Caractere));
    }
    if (Valor != Valor.trimmed())
        return Texto("Valor do campo não pode começar ou terminar com espaços.");
    if (Coluna.TamanhoMaximo > 0 && Valor.size() > Coluna.TamanhoMaximo)
        return Texto("Valor do campo excede o tamanho máximo de %1 caracteres.").arg(Coluna.TamanhoMaximo);
    if (Coluna.TamanhoFixo && Valor.size() != Coluna.TamanhoMaximo)
        return Texto("Valor do campo deve possuir exatamente %1 caracteres.").arg(Coluna.TamanhoMaximo);

    bool Ok = true;
    switch (Coluna.Tipo) {
    case TipoCampo::FtInteiro:
        Ok = SoDigitos(Valor);
        if (Ok)
            Valor.toLongLong(&Ok);
        return Ok ? QString() : Texto("Valor do campo não é um número inteiro válido.");
    case TipoCampo::FtReal:
        Valor.toDouble(&Ok);
        return Ok ? QString() : Texto("Valor do campo não é um número real válido.");
    case TipoCampo::FtData:
        return LerData(Valor).isValid() ? QString()
                                        : Texto("Valor do campo não é uma data válida (dd/mm/aaaa).");
    case TipoCampo::FtHora:
        return LerHora(Valor).isValid() ? QString()
                                        : Texto("Valor do campo não é uma hora válida (hh:mm).");
    case TipoCampo::FtBooleano:
        return (Valor == QLatin1String("0") || Valor == QLatin1String("1"))
                   ? QString()
                   : Texto("Valor do campo deve ser 0 ou 1.");
    case TipoCampo::FtString:
        return QString();
    }
    return QString();
}

QString TextoParaArquivo(const TCampo& Campo)
{
    if (Campo.GetIsVazio())
        return QString();
    const QVariant Valor = Campo.Valor();
    switch (Campo.GetTipo()) {
    case TipoCampo::FtString: {
        const QString Texto = Valor.toString();
        return Texto.trimmed().isEmpty() ? QString() : Texto;
    }
    case TipoCampo::FtInteiro:
        return QString::number(Valor.toLongLong());
    case TipoCampo::FtReal:
        return QString::number(Valor.toDouble(), 'g', 15);
    case TipoCampo::FtData: {
        const QDateTime Data = Valor.toDateTime();
        return Data.isValid() ? Data.date().toString(Texto(FormatoData)) : QString();
    }
    case TipoCampo::FtHora: {
        const QDateTime Hora = Valor.toDateTime();
        return Hora.isValid() ? Hora.time().toString(Texto(FormatoHora)) : QString();
    }
    case TipoCampo::FtBooleano:
        return Valor.toBool() ? Texto("1") : Texto("0");
    }
    return QString();
}

TCampo* CriarCampo(const TColunaLayout& Coluna, const QString& Valor)
{
    const bool Vazio = Valor.isEmpty();
    switch (Coluna.Tipo) {
    case TipoCampo::FtInteiro:
        return new TCampoInteiro(Coluna.Nome, Vazio ? 0 : Valor.toLongLong(),
                                 Coluna.CaracteresPermitidos, Coluna.TamanhoMaximo,
                                 Coluna.TamanhoFixo, Coluna.Obrigatorio, Vazio);
    case TipoCampo::FtData: {
        // Dates are midnight in UTC, so no daylight-saving change can move them.
        const QDate Data = LerData(Valor);
        const QDateTime DataHora = Data.isValid() ? QDateTime(Data, QTime(0, 0), Qt::UTC) : QDateTime();
        return new TCampoData(Coluna.Nome, DataHora, Coluna.CaracteresPermitidos,
                              Coluna.TamanhoMaximo, Coluna.TamanhoFixo, Coluna.Obrigatorio,
                              !DataHora.isValid());
    }
    case TipoCampo::FtReal:
        return new TCampoReal(Coluna.Nome, Vazio ? 0.0 : Valor.toDouble(), Vazio);
    case TipoCampo::FtHora: {
        const QTime Hora = LerHora(Valor);
        const QDateTime DataHora =
            Hora.isValid() ? QDateTime(QDate(1899, 12, 30), Hora, Qt::UTC) : QDateTime();
        return new TCampoHora(Coluna.Nome, DataHora, !DataHora.isValid());
    }
    case TipoCampo::FtBooleano:
        return new TCampoBooleano(Coluna.Nome, Valor == QLatin1String("1"), Vazio);
    case TipoCampo::FtString:
        break;
    }
    return new TCampoString(Coluna.Nome, Valor, Coluna.CaracteresPermitidos, Coluna.TamanhoMaximo,
                            Coluna.TamanhoFixo, Coluna.Obrigatorio, Vazio);
}

void AdicionarCritica(TListaCriticas& Criticas, const TLocalCritica& Local,
                      const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                      const QString& Descricao)
{
    QString ValorMostrado = Valor;
    if (ValorMostrado.size() > TamanhoMaximoValorCritica)
        ValorMostrado = ValorMostrado.left(TamanhoMaximoValorCritica) + Texto("...");
    Criticas.Adicionar(
        EnTipoCritica::Erro, Local.Modulo, Local.Registro, Local.Codigo, Campo, ValorMostrado,
        Local.NumeroLinha, Coluna ? QString::number(Coluna->TamanhoMaximo) : QString(),
        Coluna ? (Coluna->Obrigatorio ? Texto("SIM") : Texto("NÃO")) : QString(),
        Coluna ? EnTipoCampo::ToStr(Coluna->Tipo) : QString(), Descricao, Local.CodigoEscolaInep);
}

}
