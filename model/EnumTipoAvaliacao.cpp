/*
 * Turns evaluation codes into their texts and back through one table, built on the first call and
 * then shared by the three functions.
 */
#include "EnumTipoAvaliacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoAvaliacao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The row for 0 makes Lista start with the empty text.
    static const Enumeracao::TTabela tabela{
        {NenhumTipoAvaliacao, ""},
        {AvalMedia, "MÉDIA"},
        {AvalConceito, "CONCEITO"},
        {AvalPersonalizada, "PERSONALIZADA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoAvaliacao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoAvaliacao)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoAvaliacao
