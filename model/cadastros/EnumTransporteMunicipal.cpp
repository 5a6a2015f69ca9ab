/*
 * Translates the kind of municipal transport between value and text through one table; "Veículo"
 * reads as 0, since only a to z are upper-cased and the "í" stays.
 */
#include "EnumTransporteMunicipal.h"

#include "ClsBaseEnumeracao.h"

namespace EnTransporteMunicipal {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Passe, "PASSE"},
        {Veiculo, "VEÍCULO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTransporteMunicipal(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumTransporteMunicipal));
}

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnTransporteMunicipal
