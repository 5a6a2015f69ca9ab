/*
 * Converts quarters between value, stored number and text through one table, in which the number
 * is one more than the value: TerceiroTrimestre is 2 and is stored as 3.
 */
#include "EnumTrimestre.h"

#include "ClsBaseEnumeracao.h"

namespace EnTrimestre {

namespace {
// The census-code column of the table holds the quarter's number.
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {PrimeiroTrimestre, "1º - JANEIRO/FEVEREIRO/MARÇO", 1},
        {SegundoTrimestre, "2º - ABRIL/MAIO/JUNHO", 2},
        {TerceiroTrimestre, "3º - JULHO/AGOSTO/SETEMBRO", 3},
        {QuartoTrimestre, "4º - OUTUBRO/NOVEMBRO/DEZEMBRO", 4},
    };
    return tabela;
}
}  // namespace

// The fallback 0 is no quarter's number, so it stays distinct from a real result.
int ToNumero(Valores valor) { return Tabela().Codigo(valor, 0); }

// A number outside the table, such as 5, gives PrimeiroTrimestre.
Valores NumeroToTrimestre(int numero) { return Valores(Tabela().ValorDoCodigo(numero, PrimeiroTrimestre)); }

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTrimestre(const QString& texto) { return Valores(Tabela().Valor(texto, PrimeiroTrimestre)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTrimestre
