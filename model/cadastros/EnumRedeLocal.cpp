/*
 * Pairs the kinds of local network with their texts in one table, read by both lookups and the
 * list.
 */
#include "EnumRedeLocal.h"

#include "ClsBaseEnumeracao.h"

namespace EnRedeLocal {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {RedeACabo, "A CABO"},
        {RedeWireless, "WIRELESS"},
        {RedeSemRede, "NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// The text for having no network gives 3; 0 is left for unknown texts.
Valores StrToRedeLocal(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumRedeLocal)); }

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnRedeLocal
