/*
 * Converts the post-graduation level between value, text and census code, with one table behind
 * the lookups and the list.
 */
#include "EnumPosGraduacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnPosGraduacao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Especializacao, "ESPECIALIZAÇÃO"},
        {Mestrado, "MESTRADO"},
        {Doutorado, "DOUTORADO"},
        {SemPosGraduacao, "NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToPosGraduacao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaPosGraduacao)); }

int ToCodigo(Valores valor) { return int(valor); }

// Code 4 is a real answer, SemPosGraduacao, and has a row; 0 and 5 have none and give
// NenhumaPosGraduacao.
Valores CodigoToPosGraduacao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaPosGraduacao)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnPosGraduacao
