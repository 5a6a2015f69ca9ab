/*
 * Names the school-record layouts and finds a layout by its name. Both directions use the full
 * table, whereas the list for choice holds a single entry.
 */
#include "EnumModeloHistorico.h"

#include "ClsBaseEnumeracao.h"

namespace EnModeloHistorico {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // These numbers are not interchangeable with those of EnModeloAta: "ENSINO FUNDAMENTAL" is 7
    // here and 8 there.
    static const Enumeracao::TTabela tabela{
        {SemModeloHistorico, ""},
        {ModeloFundamentalPicoredo, "FUNDAMENTAL - PICOREDO"},
        {ModeloFundamentalCafelda, "FUNDAMENTAL - CAFELDA"},
        {ModeloFundamentalCafelda1ao5Ano, "FUNDAMENTAL - CAFELDA (1º AO 5º ANO)"},
        {ModeloFundamentalFozendra, "FUNDAMENTAL - FOZENDRA"},
        {ModeloFundamentalTorrilha, "FUNDAMENTAL - TORRILHA"},
        {ModeloFundamentalMarinco, "FUNDAMENTAL - MARINCO"},
        {ModeloFundamentalMarincoInt, "ENSINO FUNDAMENTAL"},
        {ModeloFundamentalQuintelo, "FUNDAMENTAL - QUINTELO"},
        {ModeloFundamentalSerrabel8Anos, "FUNDAMENTAL - SERRABEL (8 ANOS)"},
        {ModeloFundamentalSerrabel9Anos, "FUNDAMENTAL - SERRABEL (9 ANOS)"},
        {ModeloEjaFozendra, "EJA"},
        {ModeloEjaMarinco1e2Ciclo, "EJA - 1º E 2º CICLO"},
        {ModeloEjaMarinco3e4Ciclo, "EJA - 3º E 4º CICLO"},
        {ModeloEjaSerrabel, "EJA - SERRABEL"},
        {ModeloEjaLontravo, "EJA - LONTRAVO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToModeloHistorico(const QString& texto)
{
    return Valores(Tabela().Valor(texto, SemModeloHistorico));
}

// Narrowing the list leaves the table alone, so a course stored with, say, 11 still shows its text
// "EJA". Removing a row instead would blank such courses.
QStringList Lista() { return Tabela().Lista({ModeloFundamentalMarincoInt}); }

}  // namespace EnModeloHistorico
