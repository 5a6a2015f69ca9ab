/*
 * Translates the role of a class in a multi-grade group between value and text through one table;
 * 0 has no row and gives the empty text.
 */
#include "EnumTipoMulti.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoMulti {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {MultiPrincipal, "PRINCIPAL"},
        {MultiDependente, "DEPENDENTE"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoMulti(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoMulti)); }

}  // namespace EnTipoMulti
