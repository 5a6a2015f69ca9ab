/*
 * Converts the differentiated location between value, text and census code. Texts and incoming
 * codes are looked up in one table; outgoing codes are a cast.
 */
#include "EnumLocalizacaoDiferenciada.h"

#include "ClsBaseEnumeracao.h"

namespace EnLocalizacaoDiferenciada {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Not being in such an area is an answer with its own row; NenhumaLocalizacaoDiferenciada has
    // none, so it has no text and is not in the list.
    static const Enumeracao::TTabela tabela{
        {AreaAssentamento, "ÁREA DE ASSENTAMENTO"},
        {TerraIndigena, "TERRA INDÍGENA"},
        {AreaQuilombola, "ÁREA ONDE SE LOCALIZA COMUNIDADE REMANESCENTE DE QUILOMBOS"},
        {NaoEstaEmAreaDiferenciada, "NÃO ESTÁ EM ÁREA DE LOCALIZAÇÃO DIFERENCIADA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToLocalizacaoDiferenciada(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumaLocalizacaoDiferenciada));
}

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToLocalizacaoDiferenciada(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumaLocalizacaoDiferenciada));
}

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnLocalizacaoDiferenciada
