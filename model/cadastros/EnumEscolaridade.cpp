/*
 * Converts a staff member's schooling between value, text and census code, with one table behind
 * the texts and the code lookup.
 */
#include "EnumEscolaridade.h"

#include "ClsBaseEnumeracao.h"

namespace EnEscolaridade {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Row order is the combo order and differs from the numbers: index 2 is ENSINO MÉDIO, value 7,
    // so an index can't be cast to a value.
    static const Enumeracao::TTabela tabela{
        {NaoConcluiuFundamental, "NÃO CONCLUIU O ENSINO FUNDAMENTAL"},
        {EscolaridadeFundamental, "ENSINO FUNDAMENTAL"},
        {EscolaridadeMedio, "ENSINO MÉDIO"},
        {EscolaridadeSuperior, "ENSINO SUPERIOR"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToEscolaridade(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaEscolaridade)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToEscolaridade(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaEscolaridade)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnEscolaridade
