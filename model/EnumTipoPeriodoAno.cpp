/*
 * Converts the periods of the year to their texts and back, and lists them, from one shared table.
 */
#include "EnumTipoPeriodoAno.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoPeriodoAno {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The value 0 has no row, so it stays out of Lista and serves only as the fallback.
    static const Enumeracao::TTabela tabela{
        {PeriodoIntegral, "INTEGRAL"},
        {Periodo1Semestre, "1° SEMESTRE"},
        {Periodo2Semestre, "2° SEMESTRE"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoPeriodoAno(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumPeriodoAno)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoPeriodoAno
