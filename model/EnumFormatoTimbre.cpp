/*
 * Translates the letterhead layouts to and from their configuration texts through one table,
 * falling back to the centred layout.
 */
#include "EnumFormatoTimbre.h"

#include "ClsBaseEnumeracao.h"

namespace EnFormatoTimbre {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela({{TimbreCentralizado, "CENTRALIZADO"},
                                             {TimbreEntidadeCentralizado, "ENTIDADECENTRALIZADO"},
                                             {TimbreLadoALado, "LADOALADO"}},
                                            Enumeracao::Comparacao::MaiusculaWin1252);
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// With no "none" value in the enum, a caller cannot tell this fallback from an explicit
// "CENTRALIZADO".
Valores StrToFormatoTimbre(const QString& texto) { return Valores(Tabela().Valor(texto, Padrao())); }

Valores Padrao() { return TimbreCentralizado; }

}  // namespace EnFormatoTimbre
