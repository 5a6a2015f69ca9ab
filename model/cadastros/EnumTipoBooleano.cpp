/*
 * Converts a three-state answer to text, to codes and to bool, and back; some of the conversions
 * keep "not informed" and others drop it.
 */
#include "EnumTipoBooleano.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoBooleano {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {BooleanoNao, "NÃO"},
        {BooleanoSim, "SIM"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoBooleano(const QString& texto) { return Valores(Tabela().Valor(texto, BooleanoNaoInformado)); }

// "Not informed" is lost here: 255 gives 0, which CodigoToTipoBooleano reads back as BooleanoNao.
int ToCodigo(Valores valor) { return valor == BooleanoSim ? 1 : 0; }

int ToCodigoCenso(Valores valor) { return int(qint8(valor)); }

Valores CodigoToTipoBooleano(int codigo)
{
    if (codigo == 0)
        return BooleanoNao;
    if (codigo == 1)
        return BooleanoSim;
    return BooleanoNaoInformado;
}

// Bypasses the upper-casing of the table lookup, so "sim" is false here although StrToTipoBooleano
// gives 1 for it.
bool SimParaBool(const QString& texto) { return texto == QLatin1String("SIM"); }

QString BoolToStr(bool valor) { return ToStr(valor ? BooleanoSim : BooleanoNao); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnTipoBooleano
