/*
 * Converts the two sort orders to and from their texts; SemOrdem lets a caller tell an
 * unrecognized text from a real order.
 */
#include "EnumOrdem.h"

#include "ClsBaseEnumeracao.h"

namespace EnOrdem {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{{Crescente, "Crescente"}, {Decrescente, "Decrescente"}};
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToOrdem(const QString& texto) { return Valores(Tabela().Valor(texto, SemOrdem)); }

}  // namespace EnOrdem
