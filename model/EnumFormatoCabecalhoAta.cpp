/*
 * Maps the two header layouts to their texts and back, with the detailed header as the answer for
 * an unrecognized text.
 */
#include "EnumFormatoCabecalhoAta.h"

#include "ClsBaseEnumeracao.h"

namespace EnFormatoCabecalhoAta {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela(
        {{CabecalhoSimplificado, "SIMPLIFICADO"}, {CabecalhoDetalhado, "DETALHADO"}},
        Enumeracao::Comparacao::MaiusculaWin1252);
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToFormatoCabecalhoAta(const QString& texto)
{
    // Zero cannot signal an unknown text here, because 0 is itself a layout, the simplified one.
    return Valores(Tabela().Valor(texto, Padrao()));
}

Valores Padrao() { return CabecalhoDetalhado; }

}  // namespace EnFormatoCabecalhoAta
