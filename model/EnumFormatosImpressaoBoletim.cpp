/*
 * Supplies the texts for the report-card page layouts, lists them, and turns a text back into its
 * value, or into two per page when nothing matches.
 */
#include "EnumFormatosImpressaoBoletim.h"

#include "ClsBaseEnumeracao.h"

namespace EnFormatosImpressaoBoletim {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The mixed-case rows hold accented letters, so the comparison must fold those too: "1 POR
    // PÁGINA" finds value 0.
    static const Enumeracao::TTabela tabela(
        {{UmPorPagina, "1 por página"},
         {UmPorPaginaComGrafico, "1 por página (com gráfico de desempenho)"},
         {DoisPorPagina, "2 por página"},
         {QuatroPorPaginaPaisagem, "4 por página (paisagem)"}},
        Enumeracao::Comparacao::MaiusculaWin1252);
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QStringList Lista() { return Tabela().Lista(); }

Valores StrToFormatoImpressaoBoletim(const QString& texto)
{
    return Valores(Tabela().Valor(texto, Padrao()));
}

Valores Padrao() { return DoisPorPagina; }

}  // namespace EnFormatosImpressaoBoletim
