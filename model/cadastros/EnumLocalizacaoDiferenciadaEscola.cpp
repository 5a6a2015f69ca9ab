/*
 * Translates the school's differentiated location between value, text and census code. One private
 * table serves the lookups and the combo list, while the outgoing code is a plain cast.
 */
#include "EnumLocalizacaoDiferenciadaEscola.h"

#include "ClsBaseEnumeracao.h"

namespace EnLocalizacaoDiferenciadaEscola {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {AreaAssentamento, "ÁREA DE ASSENTAMENTO"},
        {TerraIndigena, "TERRA INDÍGENA"},
        {AreaQuilombola, "ÁREA ONDE SE LOCALIZA COMUNIDADES REMANESCENTES DE QUILOMBOS"},
        {NaoEstaEmAreaDiferenciada, "A ESCOLA NÃO ESTÁ EM ÁREA DE LOCALIZAÇÃO DIFERENCIADA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToLocalizacaoDiferenciadaEscola(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumaLocalizacaoDiferenciada));
}

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToLocalizacaoDiferenciadaEscola(int codigo)
{
    // The listed codes jump from 3 to 7: code 7 gives NaoEstaEmAreaDiferenciada, but 5 has no row
    // and gives the fallback 0.
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumaLocalizacaoDiferenciada));
}

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnLocalizacaoDiferenciadaEscola
