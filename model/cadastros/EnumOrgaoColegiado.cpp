/*
 * Pairs each collegiate body with its text in one table, which answers the lookups both ways and
 * supplies the list.
 */
#include "EnumOrgaoColegiado.h"

#include "ClsBaseEnumeracao.h"

namespace EnOrgaoColegiado {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {ColegiadoAssociacaoPais, "ASSOCIAÇÃO DE PAIS"},
        {ColegiadoAssociacaoPaisMestres, "ASSOCIAÇÃO DE PAIS E MESTRES"},
        {ColegiadoConselhoEscolar, "CONSELHO ESCOLAR"},
        {ColegiadoGremioEstudantil, "GRÊMIO ESTUDANTIL"},
        {ColegiadoOutros, "OUTROS"},
        {ColegiadoNenhum, "NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Keeps two cases apart: the text saying that no body is in operation gives 6, a real answer,
// while an unknown text gives 0.
Valores StrToOrgaoColegiado(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumOrgaoColegiado)); }

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnOrgaoColegiado
