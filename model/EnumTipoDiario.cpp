/*
 * Converts the diary types to their texts and back, with one table behind both directions and the
 * list.
 */
#include "EnumTipoDiario.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoDiario {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {TipoDiarioPrincipal, "PRINCIPAL"},
        {TipoDiarioIndividual, "INDIVIDUAL"},
        {TipoDiarioConjunta, "CONJUNTA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// An unknown text becomes 0, which has no row, so ToStr then gives an empty text.
Valores StrToTipoDiario(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoDiario)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoDiario
