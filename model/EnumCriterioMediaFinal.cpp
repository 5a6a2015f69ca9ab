/*
 * Converts the final-average criterion to its stored text and back through one shared table.
 */
#include "EnumCriterioMediaFinal.h"

#include "ClsBaseEnumeracao.h"

namespace EnCriterioMediaFinal {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {MaiorEntreRecuperacoes, "MAIOR_ENTRE_RECUPERACOES"},
        {MaiorEntreMediaRecuperacoes, "MAIOR_ENTRE_MEDIA_RECUPERACOES"},
        {UltimaRecuperacao, "ULTIMA_RECUPERACAO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToCriterioMediaFinal(const QString& texto)
{
    // The second argument is the result for a text that is not in the table, which is how a custom
    // formula is read as criterion 1.
    return Valores(Tabela().Valor(texto, FormulaPersonalizada));
}

}  // namespace EnCriterioMediaFinal
