/*
 * Converts the kind of a minutes record to text and back through one shared table, so both
 * directions use the same spelling.
 */
#include "EnumTipoAta.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoAta {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{{AtaPrincipal, "PRINCIPAL"}, {AtaNoa, "NOA"}};
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Unmatched text, such as "NOA " with its trailing space, falls back to NenhumTipoAta.
Valores StrToTipoAta(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoAta)); }

}  // namespace EnTipoAta
