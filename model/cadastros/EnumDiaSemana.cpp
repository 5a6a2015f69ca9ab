/*
 * Converts weekdays between value, text and census code, all through one table built on first use.
 */
#include "EnumDiaSemana.h"

#include "ClsBaseEnumeracao.h"

namespace EnDiaSemana {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Domingo, "DOMINGO"},
        {Segunda, "SEGUNDA-FEIRA"},
        {Terca, "TERÇA-FEIRA"},
        {Quarta, "QUARTA-FEIRA"},
        {Quinta, "QUINTA-FEIRA"},
        {Sexta, "SEXTA-FEIRA"},
        {Sabado, "SÁBADO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToDiaSemana(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumDia)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToDiaSemana(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumDia)); }

// No blank entry goes in front, so an index is one less than its value: DOMINGO (1) is at 0 and
// SÁBADO (7) at 6.
QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnDiaSemana
