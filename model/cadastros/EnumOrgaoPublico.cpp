/*
 * Pairs the public bodies with their texts through one table, used for both lookups and for the
 * list.
 */
#include "EnumOrgaoPublico.h"

#include "ClsBaseEnumeracao.h"

namespace EnOrgaoPublico {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {OrgaoEducacao, "SECRETARIA DE EDUCAÇÃO/MINISTÉRIO DA EDUCAÇÃO"},
        {OrgaoSeguranca, "SECRETARIA DE SEGURANÇA PÚBLICA/FORÇAS ARMADAS/MILITAR"},
        {OrgaoSaude, "SECRETARIA DA SAÚDE/MINISTÉRIO DA SAÚDE"},
        {OrgaoOutro, "OUTRO ÓRGÃO DA ADMINISTRAÇÃO PÚBLICA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// A row's text is matched whole, slashes included: "SECRETARIA DA SAÚDE" alone is not the third
// row and gives 0.
Valores StrToOrgaoPublico(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumOrgaoPublico)); }

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnOrgaoPublico
