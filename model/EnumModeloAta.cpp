/*
 * Names the final-minutes layouts and finds a layout by its name. The table knows every layout of
 * the enum, while the list offered for choice is cut down to one.
 */
#include "EnumModeloAta.h"

#include "ClsBaseEnumeracao.h"

namespace EnModeloAta {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The empty row for 0 makes an empty text a regular match, with the same result as the
    // fallback for unknown ones.
    static const Enumeracao::TTabela tabela{
        {SemModeloAta, ""},
        {ModeloAtaFundamentalPicoredo, "FUNDAMENTAL - PICOREDO"},
        {ModeloAtaFundamentalCafelda, "FUNDAMENTAL - CAFELDA"},
        {ModeloAtaFundamentalIntegralCafelda, "FUNDAMENTAL - CAFELDA (INTEGRAL)"},
        {ModeloAtaFundamentalFozendra, "FUNDAMENTAL - FOZENDRA"},
        {ModeloAtaFundamentalTorrilha, "FUNDAMENTAL - TORRILHA"},
        {ModeloAtaFundamentalMarinco, "FUNDAMENTAL - MARINCO"},
        {ModeloAtaFundamentalIntegralMarinco, "FUNDAMENTAL (INTEGRAL) - MARINCO"},
        {ModeloAtaFundamentalGeral, "ENSINO FUNDAMENTAL"},
        {ModeloAtaFundamentalSerrabel, "FUNDAMENTAL - SERRABEL"},
        {ModeloAtaFundamentalLontravo, "FUNDAMENTAL - LONTRAVO"},
        {ModeloAtaFundamentalVargelo, "FUNDAMENTAL - VARGELO"},
        {ModeloAtaEja1e2CicloMarinco, "EJA - 1º E 2º CICLO"},
        {ModeloAtaEja3e4CicloMarinco, "EJA - 3º E 4º CICLO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Searches the whole table, not just what Lista() offers: "EJA - 1º E 2º CICLO" still gives 12.
Valores StrToModeloAta(const QString& texto) { return Valores(Tabela().Valor(texto, SemModeloAta)); }

QStringList Lista() { return Tabela().Lista({ModeloAtaFundamentalGeral}); }

}  // namespace EnModeloAta
