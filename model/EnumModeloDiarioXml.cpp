/*
 * Translates class-diary models to and from their names through one table.
 */
#include "EnumModeloDiarioXml.h"

#include "ClsBaseEnumeracao.h"

namespace EnModeloDiarioXml {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The row for 0 has an empty text, so "no model" converts to an empty text and back to 0.
    static const Enumeracao::TTabela tabela{
        {ModeloDiarioNaoInformado, ""}, {ModeloPicoredo, "PICOREDO"}, {ModeloCafelda, "CAFELDA"},
        {ModeloFozendra, "FOZENDRA"},   {ModeloQuintelo, "QUINTELO"}, {ModeloVargelo, "VARGELO"},
        {ModeloMarinco, "MARINCO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToModeloDiarioXml(const QString& texto)
{
    return Valores(Tabela().Valor(texto, ModeloDiarioNaoInformado));
}

}  // namespace EnModeloDiarioXml
