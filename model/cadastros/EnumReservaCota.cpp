/*
 * Pairs the quota groups with their texts in one table, which serves the lookups in both
 * directions and the list.
 */
#include "EnumReservaCota.h"

#include "ClsBaseEnumeracao.h"

namespace EnReservaCota {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {CotaPretoPardoIndigena, "AUTODECLARADO PRETO, PARDO OU INDÍGENA (PPI)"},
        {CotaRenda, "CONDIÇÃO DE RENDA"},
        {CotaEscolaPublica, "ORIUNDO DE ESCOLA PÚBLICA"},
        {CotaDeficiencia, "PESSOA COM DEFICIÊNCIA (PCD)"},
        {CotaOutrosGrupos, "OUTROS GRUPOS QUE NÃO OS LISTADOS"},
        {CotaSemReserva, "SEM RESERVAS DE VAGAS PARA SISTEMA DE COTAS (AMPLA CONCORRÊNCIA)"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// The texts include their bracketed part: "CONDIÇÃO DE RENDA" gives 2, but "PESSOA COM
// DEFICIÊNCIA" without "(PCD)" matches no row and gives 0.
Valores StrToReservaCota(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaReserva)); }

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnReservaCota
