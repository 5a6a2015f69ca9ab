/*
 * Converts census record codes between text, number and enumeration value, and tells which code
 * comes next and which module a code belongs to. Functions that take a single value pass it
 * through Normalizar, so a number cast from outside the table ends in the same default branch as
 * Nenhum; GetProximosRegistrosEsperados alone looks at the raw value before that. No state is
 * kept, so calls may come in any order.
 */
#include "EnumRegistroCensoNovo.h"

#include <QStringList>

using V = EnRegistroCensoNovo::Valores;

namespace {

// Any number outside the table behaves as "no code".
V Normalizar(V Valor)
{
    return EnRegistroCensoNovo::IntToRegistroCenso(static_cast<int>(Valor));
}

}

V EnRegistroCensoNovo::StrToRegistroCenso(const QString& Texto)
{
    // Blanks around the code are dropped but the rest must match exactly: " 20 " gives Registro20,
    // while "020" and an empty text give Nenhum.
    const QString Chave = Texto.trimmed();
    if (Chave == QLatin1String("0") || Chave == QLatin1String("00"))
        return Registro00;
    static const struct {
        const char* Texto;
        V Valor;
    } Codigos[] = {{"10", Registro10}, {"20", Registro20}, {"30", Registro30}, {"40", Registro40},
                   {"50", Registro50}, {"60", Registro60}, {"99", Registro99}};
    for (const auto& Codigo : Codigos)
        if (Chave == QLatin1String(Codigo.Texto))
            return Codigo.Valor;
    return Nenhum;
}

V EnRegistroCensoNovo::IntToRegistroCenso(int Numero)
{
    switch (Numero) {
    // The cast below is reached only for numbers that are enumerators, so 25 or 89 becomes Nenhum
    // and not an unnamed value.
    case 0: case 10: case 20: case 30: case 40: case 50: case 60: case 99:
        return static_cast<V>(Numero);
    default:
        return Nenhum;
    }
}

int EnRegistroCensoNovo::ToInt(Valores Valor)
{
    return static_cast<int>(Normalizar(Valor));
}

QString EnRegistroCensoNovo::ToStr(Valores Valor)
{
    switch (Normalizar(Valor)) {
    case Registro00: return QStringLiteral("00");
    case Registro10: return QStringLiteral("10");
    case Registro20: return QStringLiteral("20");
    case Registro30: return QStringLiteral("30");
    case Registro40: return QStringLiteral("40");
    case Registro50: return QStringLiteral("50");
    case Registro60: return QStringLiteral("60");
    case Registro99: return QStringLiteral("99");
    default: return QStringLiteral("-1");
    }
}

QString EnRegistroCensoNovo::ToStrs(const TArrayOfRegistroCenso& Lista)
{
    QStringList Textos;
    for (V Valor : Lista)
        Textos.append(ToStr(Valor));
    return Textos.join(QStringLiteral(", "));
}

QString EnRegistroCensoNovo::ModuloRegistro(Valores Valor)
{
    switch (Normalizar(Valor)) {
    case Registro00:
    case Registro10: return QStringLiteral("Escolas");
    case Registro20: return QStringLiteral("Turmas");
    case Registro30: return QStringLiteral("Servidores | Alunos");
    case Registro40: return QStringLiteral("Gestor");
    case Registro50: return QStringLiteral("Vínculo do servidor na escola");
    case Registro60: return QStringLiteral("Vínculo do aluno na escola");
    // 99 has no module and gets a null text, like an unknown code.
    default: return QString();
    }
}

QString EnRegistroCensoNovo::ModuloRegistro(const QString& Texto)
{
    return ModuloRegistro(StrToRegistroCenso(Texto));
}

V EnRegistroCensoNovo::GetProximoRegistro(Valores Valor)
{
    // One fixed successor per code, in a cycle: 60 leads back to 00. 99 stands outside the cycle
    // and gives Nenhum.
    switch (Normalizar(Valor)) {
    case Registro00: return Registro10;
    case Registro10: return Registro20;
    case Registro20: return Registro30;
    case Registro30: return Registro40;
    case Registro40: return Registro50;
    case Registro50: return Registro60;
    case Registro60: return Registro00;
    default: return Nenhum;
    }
}

EnRegistroCensoNovo::TArrayOfRegistroCenso
EnRegistroCensoNovo::GetProximosRegistrosEsperados(Valores Valor)
{
    // The position before the first line expects a school; a code outside
    // the table expects nothing.
    if (static_cast<int>(Valor) == Nenhum)
        return {Registro00};
    // 20, 30, 50 and 60 list themselves because their lines may repeat; 00, 10 and 40 do not, so
    // two in a row are unexpected. 99 falls to the default, as nothing may follow it.
    switch (Normalizar(Valor)) {
    case Registro00: return {Registro10};
    case Registro10: return {Registro00, Registro20, Registro99};
    case Registro20: return {Registro20, Registro30};
    case Registro30: return {Registro30, Registro40};
    case Registro40: return {Registro50};
    case Registro50: return {Registro50, Registro60};
    case Registro60: return {Registro60, Registro00};
    default: return {Nenhum};
    }
}
