/*
 * Translates the situation of a class between value and text through one table; 0 has no row, so
 * it shows as empty text and Lista offers no blank choice.
 */
#include "EnumSituacaoTurma.h"

#include "ClsBaseEnumeracao.h"

namespace EnSituacaoTurma {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {TurmaEmAberta, "EM ABERTA"},
        {TurmaFinalizada, "FINALIZADA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToSituacaoTurma(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaSituacaoTurma)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnSituacaoTurma
